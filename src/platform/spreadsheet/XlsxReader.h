#pragma once

// Reads the first sheet of an Office Open XML workbook.

#include "platform/spreadsheet/Spreadsheet.h"

SheetResult readXlsx(const QString& path);
