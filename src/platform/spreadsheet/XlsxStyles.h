#pragma once

// The cell styles of an Office Open XML workbook, with their theme and palette colours resolved.

#include "platform/spreadsheet/Sheet.h"

#include <vector>

struct XlsxElement;

struct XlsxStyle
{
    CellFormat format;
    std::vector<QRgb> borderColors; ///< One for each side that has a border.
    bool showsDate = false;         ///< Dates and times are numbers that only their style tells apart.
    bool showsTime = false;
};

/// The styles by the numbers under which cells refer to them; never empty.
std::vector<XlsxStyle> readXlsxStyles(const XlsxElement& styleSheet, const XlsxElement& theme);
