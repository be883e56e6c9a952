#pragma once

// Reads and writes spreadsheet files. A file's format is told by its content, never by its name.

#include "platform/AtomicFile.h"
#include "platform/spreadsheet/Sheet.h"

/// A workbook's first sheet, or why there is none; converts to true when the file could be read.
struct [[nodiscard]] SheetResult
{
    static SheetResult failure(const QString& errorText) { return {std::nullopt, errorText}; }

    std::optional<Sheet> sheet; ///< Also none for a sound workbook that has no sheets.
    QString errorText;

    explicit operator bool() const { return errorText.isEmpty(); }
};

/// Reads the first sheet from A1 through its last used cell, of either format, with the cells' looks, and
/// numbers, dates and formula results as their formats show them.
SheetResult readSpreadsheet(const QString& path);

/// Whether table pages can have workbooks here. The reader and writer are built in, needing no application of
/// their own, so they can wherever the program runs.
bool canMakeSpreadsheets();

/// Replaces the file with an Office Open XML workbook of this one sheet, in which every cell is text.
WriteResult writeSpreadsheet(const QString& path, const Sheet& sheet);
