#include "platform/spreadsheet/XlsxReader.h"

#include "platform/spreadsheet/NumberFormat.h"
#include "platform/spreadsheet/XlsxPackage.h"
#include "platform/spreadsheet/XlsxStyles.h"

#include <QDate>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

constexpr int LastColumn = 16'383;
constexpr int LastRow = 1'048'575;
constexpr double MaxSize = 4096; // Of a column in characters, of a row in points.
constexpr QRgb Black = 0xff000000;

/// "AB12" is column 27, row 11.
std::optional<QPoint> positionOf(const QString& name)
{
    int column = 0;
    int letters = 0;
    for (; letters < qMin(name.size(), 3) && name[letters] >= 'A' && name[letters] <= 'Z'; ++letters)
        column = column * 26 + (name[letters].unicode() - 'A' + 1);
    const int row = name.midRef(letters).toInt();
    if (column < 1 || row < 1)
        return {};
    return QPoint(qMin(column - 1, LastColumn), qMin(row - 1, LastRow));
}

/// The text of a string item, whether plain or in formatted runs.
QString textOfItem(const XlsxElement& item)
{
    QString text = item["t"].text;
    for (const XlsxElement& child : item.children) {
        if (child.name == "r")
            text += child["t"].text;
    }

    // Characters that XML cannot hold are spelled by their number.
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    for (auto match = escape.match(text); match.hasMatch();
         match = escape.match(text, match.capturedStart() + 1))
        text.replace(match.capturedStart(), match.capturedLength(),
                     QChar(match.captured(1).toInt(nullptr, 16)));
    return text;
}

/// The height that a row without one takes on to hold a line of that size.
double fittedHeight(int pointSize)
{
    return std::ceil(pointSize * 1.3 / 0.75) * 0.75;
}

class SheetReader
{
public:
    XlsxElement worksheet;
    XlsxElement sharedStrings;
    std::vector<XlsxStyle> styles;
    QHash<QString, QString> properties;
    QDate epoch;

    SheetResult read()
    {
        findUsedCells();
        if (qint64(m_used.width()) * m_used.height() > Sheet::MaxCells)
            return SheetResult::failure(QStringLiteral("too many cells"));

        m_sheet = Sheet(m_used.height(), m_used.width());
        readColumns();
        readRows();
        readCells();
        mergeCells();
        fitRows();
        if (m_borderColors.size() == 1
            && (!m_borderColors.contains(Black) || properties.contains(XlsxProperty::BlackGrid)))
            m_sheet.setGridColor(*m_borderColors.cbegin());
        return {m_sheet, {}};
    }

private:
    void findUsedCells()
    {
        const auto use = [this](QPoint position) {
            m_used = m_used.expandedTo({position.x() + 1, position.y() + 1});
        };

        // Rows and cells without a position follow the one before.
        int row = -1;
        for (const XlsxElement& rowElement : worksheet["sheetData"].children) {
            row = qBound(1, rowElement.integer("r", row + 2), LastRow + 1) - 1;
            m_rows.insert(row, &rowElement);
            QPoint position(-1, row);
            for (const XlsxElement& cell : rowElement.children) {
                if (cell.name != "c")
                    continue;
                position = positionOf(cell.attribute("r")).value_or(position + QPoint(1, 0));
                m_cells.emplace_back(position, &cell);
                use(position);
            }
        }

        for (const XlsxElement& merge : worksheet["mergeCells"].children) {
            const QString range = merge.attribute("ref");
            const auto first = positionOf(range.section(':', 0, 0));
            const auto last = positionOf(range.section(':', 1));
            if (first && last && QRect(*first, *last).isValid()) {
                m_merges.emplace_back(*first, *last);
                use(*last);
            }
        }
    }

    const XlsxStyle& styleAt(int index) const
    {
        return styles[size_t(index) < styles.size() ? size_t(index) : 0];
    }

    void readColumns()
    {
        const double defaultWidth = worksheet["sheetFormatPr"].number("defaultColWidth");
        for (int column = 0; defaultWidth > 0 && column < m_sheet.columnCount(); ++column)
            m_sheet.setColumnWidth(column, shownColumnWidth(defaultWidth));

        m_columnStyles.resize(m_sheet.columnCount());
        for (const XlsxElement& range : worksheet["cols"].children) {
            const double width = range.flag("hidden") ? 0 : range.number("width", -1);
            const int style = range.integer("style");
            const int last = qMin(range.integer("max"), m_sheet.columnCount());
            for (int column = qMax(range.integer("min"), 1) - 1; column < last; ++column) {
                m_columnStyles[column] = style;
                if (width >= 0)
                    m_sheet.setColumnWidth(column, shownColumnWidth(width));
            }
        }

        // An exact width holds unless the column has been resized in another program since.
        for (int column = 0; column < m_sheet.columnCount(); ++column) {
            const double exact = properties.value(XlsxProperty::columnWidth(column)).toDouble();
            if (exact > 0 && std::abs(qMin(exact, XlsxMaxColumnWidth) - m_sheet.columnWidth(column)) < 0.08)
                m_sheet.setColumnWidth(column, qMin(exact, MaxSize));
        }
    }

    /// Also fills the sheet with empty cells in the styles of their rows and columns.
    void readRows()
    {
        const XlsxElement plainRow;
        const double defaultHeight =
            worksheet["sheetFormatPr"].number("defaultRowHeight", Sheet::DefaultRowHeight);
        const bool defaultIsFixed = worksheet["sheetFormatPr"].flag("customHeight");
        for (int row = 0; row < m_sheet.rowCount(); ++row) {
            const XlsxElement& element = *m_rows.value(row, &plainRow);
            const double height = element.flag("hidden") ? 0 : element.number("ht", -1);
            m_sheet.setRowHeight(row, qBound(0.0, height < 0 ? defaultHeight : height, MaxSize));
            if (height < 0 && !defaultIsFixed)
                m_fittedRows.push_back(row);

            const int rowStyle = element.flag("customFormat") ? element.integer("s") : 0;
            for (int column = 0; column < m_sheet.columnCount(); ++column)
                m_sheet.cell(row, column) =
                    SheetCell{{}, styleAt(rowStyle ? rowStyle : m_columnStyles[column]).format};
        }
    }

    void readCells()
    {
        for (const auto& [position, element] : m_cells) {
            const XlsxStyle& style = styleAt(element->integer("s"));
            m_sheet.cell(position.y(), position.x()) = SheetCell{textOf(*element, style), style.format};
            for (QRgb color : style.borderColors)
                m_borderColors.insert(color);
        }
    }

    QString textOf(const XlsxElement& cell, const XlsxStyle& style) const
    {
        const QString type = cell.attribute("t");
        const QString& value = cell["v"].text;
        if (type == "inlineStr")
            return textOfItem(cell["is"]);
        if (value.isEmpty())
            return {};
        if (type == "s")
            return textOfItem(sharedStrings.childAt(value.toInt()));
        if (type == "b")
            return value == "0" ? QStringLiteral("FALSE") : QStringLiteral("TRUE");

        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber || (!type.isEmpty() && type != "n"))
            return value;
        return formatNumber(number, style.numberFormat, epoch);
    }

    /// An area that overlaps an earlier one is left unmerged.
    void mergeCells()
    {
        for (const QRect& area : m_merges)
            m_sheet.merge(area);
    }

    void fitRows()
    {
        for (int row : m_fittedRows) {
            for (int column = 0; column < m_sheet.columnCount(); ++column) {
                const auto& cell = m_sheet.cell(row, column);
                if (cell && !cell->text.isEmpty() && cell->span.height() == 1)
                    m_sheet.setRowHeight(row,
                                         qMax(m_sheet.rowHeight(row), fittedHeight(cell->format.pointSize)));
            }
        }
    }

    QSize m_used{0, 0};
    QHash<int, const XlsxElement*> m_rows;
    std::vector<std::pair<QPoint, const XlsxElement*>> m_cells;
    std::vector<QRect> m_merges;
    QVector<int> m_columnStyles;
    std::vector<int> m_fittedRows;
    QSet<QRgb> m_borderColors;
    Sheet m_sheet;
};

XlsxElement readFirstWorksheet(XlsxPackage& package, const XlsxElement& workbook,
                               const std::vector<XlsxPackage::Relation>& relations)
{
    for (const XlsxElement& sheet : workbook["sheets"].children) {
        for (const XlsxPackage::Relation& relation : relations) {
            if (relation.id == sheet.attribute("id") && relation.kind == "worksheet")
                return package.read(relation.part);
        }
    }
    return {};
}

} // namespace

SheetResult readXlsx(const QString& path)
{
    XlsxPackage package(path);
    const auto contents = package.relationsOf({});
    const auto document = std::find_if(contents.begin(), contents.end(), [](const auto& relation) {
        return relation.kind == "officeDocument";
    });
    const XlsxElement workbook = package.readRelated(contents, "officeDocument");
    if (workbook.name != "workbook")
        return SheetResult::failure(QStringLiteral("not a workbook, or a damaged one"));

    const auto parts = package.relationsOf(document->part);
    SheetReader reader;
    reader.worksheet = readFirstWorksheet(package, workbook, parts);
    reader.sharedStrings = package.readRelated(parts, "sharedStrings");
    reader.styles = readXlsxStyles(package.readRelated(parts, "styles"), package.readRelated(parts, "theme"));
    reader.epoch = workbook["workbookPr"].flag("date1904") ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const XlsxElement properties = package.readRelated(contents, "custom-properties");
    for (const XlsxElement& property : properties.children)
        reader.properties.insert(property.attribute("name"), property.childAt(0).text);

    if (!package.isSound())
        return SheetResult::failure(QStringLiteral("damaged workbook"));
    return reader.worksheet.exists() ? reader.read() : SheetResult{};
}
