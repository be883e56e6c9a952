#pragma once

// Moves a table between its plain form and the widget in which it is edited.

#include "platform/spreadsheet/Sheet.h"

#include <QFont>

#include <memory>

class QTableWidget;
class QTableWidgetItem;

QFont fontOf(const CellFormat& format);

std::unique_ptr<QTableWidgetItem> makeTableItem(const SheetCell& cell);

/// Replaces all that the widget holds.
void showSheet(QTableWidget& table, const Sheet& sheet);

/// The widget's cells and sizes, without a grid colour.
Sheet sheetOf(const QTableWidget& table);
