#pragma once

// Writes a sheet as an Office Open XML workbook, straight into the named file.

#include "platform/AtomicFile.h"

class Sheet;

WriteResult writeXlsx(const QString& path, const Sheet& sheet);
