#include "editors/TableCells.h"

#include "model/Colors.h"

#include <QColor>
#include <QFont>
#include <QTableWidget>

namespace {

constexpr int NewCellPointSize = 12;

CellBlock spanAt(const QTableWidget& table, int row, int column)
{
    return {column, row, table.columnSpan(row, column), table.rowSpan(row, column)};
}

} // namespace

std::unique_ptr<QTableWidgetItem> newCellItem()
{
    auto item = std::make_unique<QTableWidgetItem>(QString(), QTableWidgetItem::Type);
    item->setFont(QFont("Arial", NewCellPointSize, QFont::Normal, false));
    item->setForeground(QColor(OpaqueRed));
    item->setBackground(QColor(OpaqueBlack));
    return item;
}

void forEachItem(QTableWidget& table, const CellBlock& block,
                 const std::function<void(QTableWidgetItem&)>& visit)
{
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            if (QTableWidgetItem* item = table.item(row, column))
                visit(*item);
        }
    }
}

void appendRow(QTableWidget& table)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < table.columnCount(); ++column)
        table.setItem(row, column, newCellItem().release());
}

void appendColumn(QTableWidget& table)
{
    const int column = table.columnCount();
    table.insertColumn(column);
    for (int row = 0; row < table.rowCount(); ++row)
        table.setItem(row, column, newCellItem().release());
}

QList<CellBlock> mergedBlocks(const QTableWidget& table)
{
    // The widget tells a span's size at every position that it covers, but not where it starts: the first
    // such position met from the top left is its start.
    QList<CellBlock> blocks;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            const CellBlock span = spanAt(table, row, column);
            if (span.size() == QSize(1, 1))
                continue;
            const bool covered =
                std::any_of(blocks.cbegin(), blocks.cend(),
                            [row, column](const CellBlock& block) { return block.contains(column, row); });
            if (!covered)
                blocks.append(span);
        }
    }
    return blocks;
}

CellBlock mergeCells(QTableWidget& table, const CellBlock& block)
{
    // Merged areas must not overlap, so the block takes in every one that it cuts into.
    const QList<CellBlock> merged = mergedBlocks(table);
    CellBlock grown = block;
    for (bool growing = true; growing;) {
        growing = false;
        for (const CellBlock& area : merged) {
            if (grown.intersects(area) && !grown.contains(area)) {
                grown |= area;
                growing = true;
            }
        }
    }
    for (const CellBlock& area : merged) {
        if (grown.contains(area))
            table.setSpan(area.top(), area.left(), 1, 1);
    }

    table.setSpan(grown.top(), grown.left(), grown.height(), grown.width());
    for (int row = grown.top(); row <= grown.bottom(); ++row) {
        for (int column = grown.left(); column <= grown.right(); ++column) {
            if (row != grown.top() || column != grown.left())
                delete table.takeItem(row, column);
        }
    }
    return grown;
}

void unmergeCells(QTableWidget& table, const CellBlock& block)
{
    for (const CellBlock& area : mergedBlocks(table)) {
        if (!block.contains(area.topLeft()))
            continue;
        table.setSpan(area.top(), area.left(), 1, 1);

        const QTableWidgetItem* first = table.item(area.top(), area.left());
        for (int row = area.top(); row <= area.bottom(); ++row) {
            for (int column = area.left(); column <= area.right(); ++column) {
                if (row == area.top() && column == area.left())
                    continue;
                auto item = newCellItem();
                if (first) {
                    item->setBackground(first->background());
                    item->setForeground(first->foreground());
                    item->setFont(first->font());
                }
                table.setItem(row, column, item.release());
            }
        }
    }
}
