#pragma once

// How pictures become frames.

#include "model/Resources.h"
#include "model/XorFile.h"

class LedPage;

/// The frames of \a picture; none, with a log line, when it cannot be read.
Animation readPicture(const ResourceRef& picture, ResType type);
/// Why readPicture() gave no frames, in words for the user.
QString pictureError(const ResourceRef& picture, ResType type);
/// Why the picture or video file at \a path gave nothing, in words for the user: what the file system tells,
/// or else that its content cannot be read.
QString unreadableFileReason(const QString& path);

/// \a picture in ARGB32 and stretched to \a size, with \a fill where it is transparent.
QImage fitPicture(const QImage& picture, QSize size, QRgb fill = 0);

/// The colours that a page's card and panel can show.
struct ColorDepth
{
    static constexpr int HalfLevel = 127;

    int channels = 0; ///< a ColorMask
    bool hasLevels = false;

    static ColorDepth of(const LedPage& page);

    /// Without levels a channel is fully lit when it exceeds \a limit, else off. Pixels that end up black
    /// become background.
    void apply(QImage& frame, int limit = HalfLevel) const;

    bool operator==(const ColorDepth& other) const;
};

/// The most frames of \a size that a page should hold, so that its memory stays bounded.
int frameBudget(QSize size);
