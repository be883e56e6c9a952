// The workbooks of table pages, which users make in any spreadsheet program, of either format; what the
// process that reads the old binary ones answers, since that process may be anything once a crafted file has
// had its way with the parsing library; and the records of old binary ones that this process reads itself.

#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/spreadsheet/XlsAnswer.h"
#include "platform/spreadsheet/xlsreader/CompoundFile.h"
#include "platform/spreadsheet/xlsreader/SheetLooks.h"
#include "platform/spreadsheet/xlsreader/ShownValues.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto choice = WorkbookInput(input.takeByte() % quint8(WorkbookInput::Count));
    if (choice == WorkbookInput::XlsRecords) {
        const std::optional<QByteArray> workbook = workbookStream(input.rest());
        if (!workbook)
            return 0;
        (void)readShownValues(*workbook);
        // As the reading process does, on a sheet that holds every merged area, unless that is too large.
        if (const std::optional<SheetLooks> looks = SheetLooks::read(*workbook)) {
            const QSize size = looks->reach().expandedTo({4, 4});
            if (qint64(size.width()) * size.height() <= Sheet::MaxCells) {
                Sheet sheet(size.height(), size.width());
                looks->applyTo(sheet);
            }
        }
        return 0;
    }
    // The format is told by the content, so one name serves both; an old binary one goes to its own process,
    // as in the program.
    const SheetResult result = choice == WorkbookInput::File
                                   ? readSpreadsheet(writeScratchFile(input.rest(), "input.xlsx"))
                                   : decodeXlsAnswer(input.rest());
    if (result.sheet && result.sheet->rowCount() * qint64(result.sheet->columnCount()) > Sheet::MaxCells)
        qFatal("a sheet larger than the limit was read");
    return 0;
}
