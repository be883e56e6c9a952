#pragma once

// What the table editor does to the cells of a table widget, apart from the controls that ask for it.

#include <QRect>

#include <functional>
#include <memory>

class QTableWidget;
class QTableWidgetItem;

/// A cell as the editor adds them: empty, red Arial of 12 points on black, with no alignment of its own.
std::unique_ptr<QTableWidgetItem> newCellItem();

/// Rows and columns of cells: x is the column, y the row.
using CellBlock = QRect;

/// Calls \a visit for each cell of \a block that has an item; positions that a merged cell covers have none.
void forEachItem(QTableWidget& table, const CellBlock& block,
                 const std::function<void(QTableWidgetItem&)>& visit);

/// Appends a row or a column of new cells.
void appendRow(QTableWidget& table);
void appendColumn(QTableWidget& table);

/// Every merged area of the table.
QList<CellBlock> mergedBlocks(const QTableWidget& table);

/// Merges \a block, grown over the merged areas that it cuts into, into its top-left cell, whose item stays
/// the only one. Returns the merged block.
CellBlock mergeCells(QTableWidget& table, const CellBlock& block);

/// Splits each merged area that starts within \a block, filling the cells it covered with empty ones in the
/// colours and font of its first.
void unmergeCells(QTableWidget& table, const CellBlock& block);
