#pragma once

// The folders in which the program keeps its files. Every path ends with "/", and is empty until
// initDataDirs() has run.

#include <QString>

/// Settles the paths below the user's documents folder and creates the folders that are missing. When it
/// makes the project folder, it puts the demonstration project in it.
void initDataDirs();

QString getDataDir();
QString getProjDir();
/// The project that shows off what the program can do; the main window opens it when no project was open
/// last time.
QString getDemoProjectPath();
QString getExcelDir();
QString getConfigDir();
QString getSmartDir();
QString getTempDir();
QString getAlbumCacheDir();
QString getVideoCacheDir();

/// Downloaded fonts and the user's own. Only the touch build has these; on the desktop they stay empty.
QString getFontDir();
QString getUserFontDir();

/// Deletes everything in the temporary folder and leaves it ready for use.
void clearTempDir();

/// The address of a help page ("Help1", "Help2") in the user's language. The pages lie in "help/" beside
/// the program or, once it is installed, in its shared data folder.
QString helpUrl(const QString& page);
/// The same for the program in programFolder.
QString helpUrl(const QString& page, const QString& programFolder);
