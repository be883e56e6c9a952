#pragma once

// The looks of the first sheet of an old binary workbook, which the parsing library leaves out: the cells'
// fonts, colours and alignment, the widths of the columns, the heights of the rows, the merged areas and the
// colour of the borders, read from the records themselves.

#include "platform/spreadsheet/Sheet.h"

#include <QByteArray>
#include <QHash>

#include <optional>
#include <vector>

class SheetLooks
{
public:
    /// The looks in \a workbook, the stream of a compound file; none when the stream is not one of this
    /// format.
    static std::optional<SheetLooks> read(const QByteArray& workbook);

    /// The columns and rows that the merged areas reach into, which a sheet needs to hold them.
    QSize reach() const;

    /// Gives every cell of \a sheet its look, the sheet its column widths, row heights and grid colour, and
    /// merges its areas; the texts stay as they are. Positions without a cell get one.
    void applyTo(Sheet& sheet) const;

private:
    struct Look
    {
        CellFormat format;
        std::vector<QRgb> borderColors; ///< One for each side that has a border.
    };
    struct ColumnRange
    {
        int first = 0;
        int last = 0;
        double width = Sheet::DefaultColumnWidth;
        int look = 0;
    };
    struct RowLook
    {
        double height = Sheet::DefaultRowHeight;
        std::optional<int> look;
    };
    struct CellLook
    {
        int row = 0;
        int column = 0;
        int look = 0;
    };

    class Reader;

    const Look& lookAt(int index) const;

    std::vector<Look> m_looks;
    double m_columnWidth = Sheet::DefaultColumnWidth;
    std::vector<ColumnRange> m_columns;
    double m_rowHeight = Sheet::DefaultRowHeight;
    QHash<int, RowLook> m_rows;
    std::vector<CellLook> m_cells;
    std::vector<QRect> m_merges;
};
