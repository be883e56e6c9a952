#pragma once

// One sheet of a workbook, as far as the program cares: texts, their looks, sizes and merged areas.

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

/// The look of a cell; the defaults are those of a cell that nobody has formatted.
struct CellFormat
{
    QString fontFamily = QStringLiteral("Arial");
    int pointSize = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb textColor = 0xff000000;
    std::optional<QRgb> fillColor = 0xffffffff; ///< None lets through what lies behind the cell.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignBottom;
};

struct SheetCell
{
    QString text;
    CellFormat format;
    QSize span{1, 1}; ///< Columns and rows of the merged area that starts at this cell.
};

/// A column width as both workbook formats store it, with five pixels of padding at seven pixels a character,
/// in the characters that a spreadsheet program shows for it.
double shownColumnWidth(double storedWidth);

/// A rectangle of cells that starts at A1. Copies share their data until one is changed.
class Sheet
{
public:
    static constexpr double DefaultColumnWidth = 8.43;
    static constexpr double DefaultRowHeight = 15;
    /// One stray cell in a far corner would make billions of them, so larger sheets are not read.
    static constexpr qint64 MaxCells = 200'000;

    Sheet() = default;
    Sheet(int rows, int columns)
        : m_columnWidths(columns, DefaultColumnWidth)
        , m_rowHeights(rows, DefaultRowHeight)
        , m_cells(rows * columns)
    {
    }

    int rowCount() const { return m_rowHeights.size(); }
    int columnCount() const { return m_columnWidths.size(); }
    bool isEmpty() const { return m_cells.empty(); }

    /// In characters.
    double columnWidth(int column) const { return m_columnWidths[column]; }
    void setColumnWidth(int column, double characters) { m_columnWidths[column] = characters; }

    /// In points.
    double rowHeight(int row) const { return m_rowHeights[row]; }
    void setRowHeight(int row, double points) { m_rowHeights[row] = points; }

    /// The positions that a merged area covers, but for its first, hold no cell.
    const std::optional<SheetCell>& cell(int row, int column) const { return m_cells[indexOf(row, column)]; }
    std::optional<SheetCell>& cell(int row, int column);

    /// Makes the area's first cell span it and empties the others. An area that reaches past the sheet, or
    /// overlaps one merged before, or a position without a cell, stays as it is; false then.
    bool merge(const QRect& area);

    /// None where the sheet has no borders, borders of several colours, or the automatic black.
    std::optional<QRgb> gridColor() const { return m_gridColor; }
    void setGridColor(std::optional<QRgb> color) { m_gridColor = color; }

private:
    int indexOf(int row, int column) const { return row * columnCount() + column; }

    QVector<double> m_columnWidths;
    QVector<double> m_rowHeights;
    std::vector<std::optional<SheetCell>> m_cells;
    std::optional<QRgb> m_gridColor;
};
