#pragma once

// The one place that turns the kind, source and name of a library picture into a path.

#include <QString>

class QDomElement;

/// The kinds of picture in the library.
enum class ResType {
    WindowBorder = 1,
    ProgramBorder = 2,
    ProgramBackground = 3,
    AnimateBackground = 4,
    TextBackground = 5, ///< a texture that fills text: a streamer
    ImagePage = 6,
    Background3d = 10,
};

/// Where a picture comes from. The numbers are stored in project files.
enum class ResFrom {
    BuiltIn = 1,
    Downloaded = 2,
    UserPicture = 3, ///< named by its full path
    Generated3d = 10,
};

/// How a page or program refers to a picture.
struct ResourceRef
{
    QString name;
    ResFrom from = ResFrom::BuiltIn;
    int crypt = 1; ///< 1 when the file is stored scrambled, 0 when plain

    /// The flag to read the file with. A user's own file is never scrambled, whatever flag an editor or a
    /// file from elsewhere has stored with it.
    int readingCrypt() const { return from == ResFrom::UserPicture ? 0 : crypt; }

    // The children "from", "crypt" and "name" of an element; what is missing reads as 0 or empty.
    static ResourceRef fromXml(const QDomElement& element, const QString& tagSuffix = {});
    void appendTo(QDomElement& element, const QString& tagSuffix = {}) const;
};

/// Such as "border/program/"; empty for an unknown kind.
QString resourceSubFolder(ResType type);

/// Ends with "/"; empty for an unknown kind or source, and for user pictures, which may lie anywhere.
QString resourceFolder(ResType type, ResFrom from);

/// Whether \a name, appended to a folder, names a file directly inside it.
bool isPlainFileName(const QString& name);

/// The picture's path, whether or not a file lies there. Empty, with a log line, for an unknown kind or
/// source and for a name that would lead out of its folder.
QString getResourceFilePath(const QString& name, ResType type, ResFrom from);
