#include "platform/spreadsheet/xlsreader/XlsParser.h"

#include "platform/spreadsheet/xlsreader/CompoundFile.h"
#include "platform/spreadsheet/xlsreader/SheetLooks.h"
#include "platform/spreadsheet/xlsreader/ShownValues.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>

#include <freexl.h>

namespace {

bool isText(const FreeXL_CellValue& cell)
{
    return cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT;
}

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

/// The stream of records in the file at \a path, or none where its container cannot be read.
std::optional<QByteArray> workbookOf(const QString& path)
{
    QFile file(path);
    const uchar* mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!mapped)
        return std::nullopt;
    return workbookStream(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                  int(qMin<qint64>(file.size(), INT_MAX))));
}

/// Puts the texts that its number cells show, in their formats, into those of \a numbers in \a sheet. The
/// library's texts stay where the records cannot be read.
void showValues(const QByteArray& workbook, Sheet& sheet, const QSet<qint64>& numbers)
{
    const auto values = readShownValues(workbook);
    if (!values)
        return;
    for (const ShownValue& value : *values) {
        if (value.row >= sheet.rowCount() || value.column >= sheet.columnCount()
            || !numbers.contains(qint64(value.row) * sheet.columnCount() + value.column))
            continue;
        if (auto& cell = sheet.cell(value.row, value.column))
            cell->text = value.text;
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

    // The texts are the library's; the looks and what numbers show come from the records, when they can be
    // read. A merged area may reach past the last cell that has a value.
    const std::optional<QByteArray> workbook = workbookOf(path);
    const std::optional<SheetLooks> looks = workbook ? SheetLooks::read(*workbook) : std::nullopt;
    const QSize size =
        QSize(columns, int(qMin(rows, unsigned(INT_MAX)))).expandedTo(looks ? looks->reach() : QSize(0, 0));
    if (qint64(size.height()) * qMax(size.width(), 1) > Sheet::MaxCells)
        return {XlsOutcome::TooManyCells, {}};

    Sheet sheet(size.height(), size.width());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column)
            sheet.cell(row, column) = SheetCell();
    }
    if (looks)
        looks->applyTo(sheet);

    QSet<qint64> numbers;
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book, row, column, &value) != FREEXL_OK)
                return damaged;
            std::optional<SheetCell>& cell = sheet.cell(int(row), column);
            if (!cell)
                continue;
            cell->text = textOf(value);
            if (!isText(value))
                numbers << qint64(row) * sheet.columnCount() + column;
        }
    }
    if (workbook)
        showValues(*workbook, sheet, numbers);
    return {XlsOutcome::Sheet, sheet};
}
