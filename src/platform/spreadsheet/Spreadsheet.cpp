#include "platform/spreadsheet/Spreadsheet.h"

#include "platform/spreadsheet/XlsReader.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

SheetResult readSpreadsheet(const QString& path)
{
    // Opening a pipe or a device could block for ever.
    if (!QFileInfo(path).isFile())
        return SheetResult::failure(QStringLiteral("no such file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SheetResult::failure(file.errorString());

    const QByteArray signature = file.read(4);
    if (signature == "PK\x03\x04")
        return readXlsx(path);
    if (signature == "\xd0\xcf\x11\xe0")
        return readXls(path);
    return SheetResult::failure(QStringLiteral("not a workbook"));
}

WriteResult writeSpreadsheet(const QString& path, const Sheet& sheet)
{
    // The library writes only to a named file, and in place.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {WriteResult::OpenFailed, folder.errorString()};
    QFile draft(folder.filePath(QStringLiteral("draft.xlsx")));
    if (WriteResult written = writeXlsx(draft.fileName(), sheet); !written)
        return written;

    // It does not notice a full disk either, so the draft has to prove that it can be read.
    if (const SheetResult proof = readXlsx(draft.fileName()); !proof)
        return {WriteResult::WriteFailed, proof.errorText};
    if (!draft.open(QIODevice::ReadOnly))
        return {WriteResult::WriteFailed, draft.errorString()};
    return writeFileAtomically(path, draft.readAll());
}

bool canMakeSpreadsheets()
{
    return true;
}
