#pragma once

// The cell styles of an Office Open XML workbook, with their theme and palette colours resolved.

#include "platform/spreadsheet/Sheet.h"

#include <vector>

struct XlsxElement;

struct XlsxStyle
{
    CellFormat format;
    std::vector<QRgb> borderColors; ///< One for each side that has a border.
    /// The code of the number format ("0.00", "m/d/yyyy" ...): dates and times are numbers that only
    /// their format tells apart.
    QString numberFormat = QStringLiteral("General");
};

/// The styles by the numbers under which cells refer to them; never empty.
std::vector<XlsxStyle> readXlsxStyles(const XlsxElement& styleSheet, const XlsxElement& theme);
