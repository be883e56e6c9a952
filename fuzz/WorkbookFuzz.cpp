// The workbooks of table pages, which users make in any spreadsheet program, of either format.

#include "platform/spreadsheet/Spreadsheet.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The format is told by the content, so one name serves both.
    const SheetResult result = readSpreadsheet(writeScratchFile(FuzzInput(data, size).rest(), "input.xlsx"));
    if (result.sheet && result.sheet->rowCount() * qint64(result.sheet->columnCount()) > Sheet::MaxCells)
        qFatal("a sheet larger than the limit was read");
    return 0;
}
