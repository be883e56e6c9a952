#pragma once

// Small operations on file names, files and folders.

#include <QString>
#include <QStringList>

struct FilePathParts
{
    QString folder; ///< without the closing "/"
    QString fileName;
    QString baseName;
    QString suffix; ///< without the dot
};

/// Splits at the last slash or backslash and the last dot. A path without a folder has no parts at all.
FilePathParts splitFilePath(const QString& path);

/// Empty when videos with this name can be used, else the suffix that cannot, with its dot.
QString unsupportedVideoSuffix(const QString& fileName);

/// The bytes of all files in and below the folder, hidden ones left out.
qint64 folderSize(const QString& path);

/// A whole number with its unit letter, such as "300K".
QString sizeText(qint64 bytes);

/// The paths of the entries that match one of the ";"-separated patterns, or of all without a pattern.
QStringList listFiles(const QString& folder, const QString& filters);

/// Moves \a source over \a target in one step; a failure is logged and leaves both as they were.
bool replaceFile(const QString& source, const QString& target);
