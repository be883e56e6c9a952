#pragma once

// The old binary workbook format, of which only the texts are read.

#include "platform/spreadsheet/Spreadsheet.h"

SheetResult readXls(const QString& path);
