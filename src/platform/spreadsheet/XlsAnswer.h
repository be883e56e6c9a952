#pragma once

// What the workbook reading process (lumetra-xls) hands back on its standard output. The library that parses
// old binary workbooks cannot be trusted with a crafted file, so the program trusts nothing of the answer
// either: an answer that does not fit this layout is refused like a damaged workbook.
//
// In QDataStream's encoding of Qt 5.15:
//   quint32 AnswerTag
//   quint8  XlsOutcome
//   for a sheet: qint32 rows, qint32 columns,
//     a double for the width of each column (characters) and one for the height of each row (points),
//     quint8 1 and quint32 the grid colour, or quint8 0,
//     then for each position, row by row, quint8 0 where a merged area covers it, or quint8 1 and its cell:
//       QString text, QString font family, qint32 point size, quint8 flags (1 bold, 2 italic, 4 underlined),
//       quint32 text colour,
//       quint8 1 and quint32 the fill colour or quint8 0, quint32 alignment flags,
//       qint32 columns and qint32 rows of its merged area (1 and 1 for a cell of its own)

#include "platform/spreadsheet/Spreadsheet.h"

enum class XlsOutcome : quint8 { Sheet, NoSheet, Damaged, TooManyCells, Count };

/// A workbook as the reading process found it: a sheet, a sound workbook without sheets, or why none could be
/// had.
struct XlsAnswer
{
    XlsOutcome outcome = XlsOutcome::NoSheet;
    Sheet sheet;
};

QByteArray encodeXlsAnswer(const XlsAnswer& answer);

/// What the program's callers get of an answer, which may be anything at all.
SheetResult decodeXlsAnswer(const QByteArray& bytes);
