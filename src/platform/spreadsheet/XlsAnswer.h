#pragma once

// What the workbook reading process (lumetra-xls) hands back on its standard output. The library that parses
// old binary workbooks cannot be trusted with a crafted file, so the program trusts nothing of the answer
// either: an answer that does not fit this layout is refused like a damaged workbook.
//
// In QDataStream's encoding of Qt 5.15:
//   quint32 AnswerTag
//   quint8  XlsOutcome
//   for a sheet: qint32 rows, qint32 columns, then the text of every cell as a QString, row by row

#include "platform/spreadsheet/Spreadsheet.h"

enum class XlsOutcome : quint8 { Sheet, NoSheet, Damaged, TooManyCells, Count };

/// A workbook as the reading process found it: a sheet of texts, a sound workbook without sheets, or why
/// none could be had.
struct XlsAnswer
{
    XlsOutcome outcome = XlsOutcome::NoSheet;
    Sheet sheet;
};

QByteArray encodeXlsAnswer(const XlsAnswer& answer);

/// What the program's callers get of an answer, which may be anything at all.
SheetResult decodeXlsAnswer(const QByteArray& bytes);
