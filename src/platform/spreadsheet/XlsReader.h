#pragma once

// The old binary workbook format, whose first sheet is read with its texts as their formats show them and
// with its looks, in a process of its own (lumetra-xls): the library that parses it cannot be trusted with a
// crafted file.

#include "platform/spreadsheet/Spreadsheet.h"

#include <chrono>

/// How long the reading process may take, and how much it may answer.
struct XlsReaderLimits
{
    std::chrono::milliseconds time{8000};
    qint64 answerBytes = 64 << 20;
};

SheetResult readXls(const QString& path);

/// Reads the workbook at \a path with \a program in place of the installed reader. Whatever the program does,
/// crash, hang or answer nonsense, ends as a refusal within the limits.
SheetResult readXlsWith(const QString& program, const QString& path, const XlsReaderLimits& limits = {});

/// The reader beside the running program, as in the build folder, or where it is installed; empty when
/// neither has one.
QString xlsReaderProgram();
