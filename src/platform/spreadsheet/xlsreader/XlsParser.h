#pragma once

// Parses an old binary workbook with libfreexl, of which the cells' texts are read, with what the number
// cells show and the looks of the sheet taken from the records themselves (ShownValues.h, SheetLooks.h). The
// library reads out of bounds on some crafted files, so only the reading process (lumetra-xls) calls this.

#include "platform/spreadsheet/XlsAnswer.h"

XlsAnswer parseXls(const QString& path);
