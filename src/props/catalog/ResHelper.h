#pragma once

// The picture library as the user interface sees it: folders, list files and download addresses by kind and
// source, and the lists themselves. For the user-interface thread only.

#include "model/Resources.h"
#include "props/catalog/ResTool.h"

#include <QString>

/// What is known of one picture; all empty when it was not found.
struct ResInfo
{
    QString path;
    QString displayName;
    QString fileName;
    int enc = 0; ///< 1 when the file is stored scrambled
};

namespace ResHelper {

// These four log an unknown kind or source, and give an empty text for it.
QString resPath(ResType type);
QString resListFile(ResType type);
QString resFullPath(ResType type, ResFrom from);
/// The address that a file's name is appended to.
QString netResUrl(ResType type);

/// The one list of that kind and source, which is loaded at its first use and lives as long as the process.
ResTool& getResTool(ResType type, ResFrom from);

/// The display name of a listed picture is filled in only when \a language is given.
ResInfo resInfo(ResType type, ResFrom from, const QString& name, const QString& language = {});

} // namespace ResHelper
