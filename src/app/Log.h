#pragma once

// The program's log: the file "app.log" in the temporary folder, and its latest lines in memory for the
// debug window. Any thread may write to it.

#include "model/LibConfig.h"

#include <QString>
#include <QStringList>

/// Logs one line; a level of 0 or below logs nothing.
void logText(int level, const QString& text);

/// printf-style forms, in UTF-8. The texts of the last two fill one "%s" each.
void logFormat(int level, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
void logFormatStr(int level, const char* format, const QString& text);
void logFormatStr2(int level, const char* format, const QString& first, const QString& second);

/// The hook through which the layers below the application reach this log.
void libLogSink(int level, const QString& text);

/// The latest lines, oldest first.
QStringList getLogLines();

/// Lets go of the file, so that the next line starts a new one.
void closeLogFile();
