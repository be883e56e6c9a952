#include "pages/table/TableWidgetSheet.h"

#include "pages/font/Fonts.h"
#include "pages/table/TableUnits.h"

#include <QTableWidget>

namespace {

/// Items hold their colours either as colours or as brushes.
std::optional<QRgb> colorOf(const QTableWidgetItem& item, Qt::ItemDataRole role)
{
    const auto brush = item.data(role).value<QBrush>();
    return brush.style() == Qt::NoBrush ? std::nullopt : std::optional(brush.color().rgb());
}

CellFormat formatOf(const QTableWidgetItem& item)
{
    const QFont font = item.font();
    CellFormat format;
    format.fontFamily = font.family();
    format.pointSize = font.pointSize() > 0 ? font.pointSize() : qRound(pixelsToPoints(font.pixelSize()));
    format.bold = isBoldWeight(font.weight());
    format.italic = font.italic();
    format.underline = font.underline();
    format.textColor = colorOf(item, Qt::ForegroundRole).value_or(format.textColor);
    format.fillColor = colorOf(item, Qt::BackgroundRole);

    // A cell without a vertical alignment comes back from its file centred, so it is drawn so from the start.
    format.alignment = Qt::Alignment(item.textAlignment());
    if (!(format.alignment & Qt::AlignVertical_Mask))
        format.alignment |= Qt::AlignVCenter;
    return format;
}

} // namespace

QFont fontOf(const CellFormat& format)
{
    QFont font(format.fontFamily, format.pointSize, format.bold ? QFont::Bold : QFont::Normal, format.italic);
    font.setUnderline(format.underline);
    return font;
}

std::unique_ptr<QTableWidgetItem> makeTableItem(const SheetCell& cell)
{
    auto item = std::make_unique<QTableWidgetItem>(cell.text);
    if (cell.format.fillColor)
        item->setData(Qt::BackgroundRole, QColor(*cell.format.fillColor));
    item->setData(Qt::ForegroundRole, QColor(cell.format.textColor));
    item->setFont(fontOf(cell.format));
    item->setTextAlignment(int(cell.format.alignment));
    return item;
}

void showSheet(QTableWidget& table, const Sheet& sheet)
{
    table.clearSpans();
    table.clear();
    table.setRowCount(sheet.rowCount());
    table.setColumnCount(sheet.columnCount());
    for (int column = 0; column < sheet.columnCount(); ++column)
        table.setColumnWidth(column, qMax(MinSectionSize, columnWidthToPixels(sheet.columnWidth(column))));

    for (int row = 0; row < sheet.rowCount(); ++row) {
        table.setRowHeight(row, qMax(MinSectionSize, pointsToPixels(sheet.rowHeight(row))));
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const auto& cell = sheet.cell(row, column);
            if (!cell)
                continue;
            table.setItem(row, column, makeTableItem(*cell).release());
            if (cell->span != QSize(1, 1))
                table.setSpan(row, column, cell->span.height(), cell->span.width());
        }
    }
}

Sheet sheetOf(const QTableWidget& table)
{
    Sheet sheet(table.rowCount(), table.columnCount());
    for (int column = 0; column < sheet.columnCount(); ++column)
        sheet.setColumnWidth(column, pixelsToColumnWidth(table.columnWidth(column)));

    // The widget reports a span at every position that it covers; only the first is its start.
    QVector<int> coveredUntilRow(sheet.columnCount());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        sheet.setRowHeight(row, pixelsToPoints(table.rowHeight(row)));
        for (int column = 0; column < sheet.columnCount(); ++column) {
            if (row < coveredUntilRow[column])
                continue;
            const QSize span = QSize(table.columnSpan(row, column), table.rowSpan(row, column))
                                   .boundedTo({sheet.columnCount() - column, sheet.rowCount() - row});
            std::fill_n(coveredUntilRow.begin() + column, span.width(), row + span.height());
            if (const QTableWidgetItem* item = table.item(row, column))
                sheet.cell(row, column) = SheetCell{item->text(), formatOf(*item), span};
        }
    }
    return sheet;
}
