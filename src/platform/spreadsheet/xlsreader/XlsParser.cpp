#include "platform/spreadsheet/xlsreader/XlsParser.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace {

QString textOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(cell.value.double_value, 'g', 15);
    default:
        return QString::fromUtf8(cell.value.text_value);
    }
}

} // namespace

XlsAnswer parseXls(const QString& path)
{
    const void* book = nullptr;
    const auto closer = qScopeGuard([&] {
        if (book)
            freexl_close(book);
    });
    const XlsAnswer damaged{XlsOutcome::Damaged, {}};

    unsigned protection = 0;
    unsigned sheetCount = 0;
    if (freexl_open(QFile::encodeName(path).constData(), &book) != FREEXL_OK
        || freexl_get_info(book, FREEXL_BIFF_PASSWORD, &protection) != FREEXL_OK
        || protection == FREEXL_BIFF_OBFUSCATED
        || freexl_get_info(book, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        return damaged;
    if (sheetCount == 0)
        return {XlsOutcome::NoSheet, {}};

    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return damaged;
    if (qint64(rows) * qMax<int>(columns, 1) > Sheet::MaxCells)
        return {XlsOutcome::TooManyCells, {}};

    Sheet sheet(int(rows), columns);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book, row, column, &value) != FREEXL_OK)
                return damaged;
            sheet.cell(int(row), column) = SheetCell{textOf(value), {}};
        }
    }
    return {XlsOutcome::Sheet, sheet};
}
