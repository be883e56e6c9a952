#pragma once

// What the layers below the application need of it: language, defaults, folders and a way into the log.
// Start-up fills the values before any other thread runs. Setters ignore an empty text; folders end with "/".

#include <QString>

#include <functional>

const QString& getLibLanguage();
void setLibLanguage(const QString& language);
bool isLibLangZhChs();
bool isLibLangZhCht();

const QString& getLibDefaultFont();
void setLibDefaultFont(const QString& family);

/// The stay time, in seconds, of new clock, date and count-down pages.
int getDefaultHoldTime();
/// A value outside 0 to 120 restores the default.
void setDefaultHoldTime(int seconds);

/// Holds the downloaded and the generated pictures, in the sub-folders that model/Resources.h knows.
const QString& getUserImageDir();
void setUserImageDir(const QString& folder);

/// Where a user's picture is looked for when it is no longer at its stored path.
const QString& getLibAlbumDir();
void setLibAlbumDir(const QString& folder);

/// Holds the spreadsheets of table pages.
const QString& getLibExcelDir();
void setLibExcelDir(const QString& folder);

const QString& getFontFileDir();
void setFontFileDir(const QString& folder);

const QString& getLibTempDir();
void setLibTempDir(const QString& folder);

/// The levels of the log; a line with a level of 0 or below is not written.
enum LogLevel { LogNone = 0, LogInfo = 3, LogWarning = 6, LogError = 9 };

/// Is called on whatever thread logs.
using LibLogHook = std::function<void(int level, const QString& message)>;
/// Returns the hook that was installed before.
LibLogHook setLibLogHook(LibLogHook hook);

void libLog(int level, const QString& message);
/// Texts for "%s" are UTF-8: pass them through qUtf8Printable.
void libLogFormat(int level, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
