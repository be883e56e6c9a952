#pragma once

// The built-in pictures that users put on their signs. Projects refer to them by file name, so a picture
// may be redrawn but never renamed or removed.

#include <QImage>
#include <QList>
#include <QString>

#include <vector>

class Bundle;

struct Picture
{
    QString fileName; ///< its suffix chooses the format; animations are ".gif"
    QString english;
    QString simplifiedChinese;
    QString traditionalChinese;
    QList<QImage> frames;
    int delay = 6; ///< of each frame, in hundredths of a second
};
using Pictures = std::vector<Picture>;

Pictures windowBorders();
Pictures programBorders();
Pictures backgrounds();
/// Backgrounds for animated text. Those whose name begins with "[" are white, for the page to tint.
Pictures ornaments();
Pictures streamers();
Pictures symbols();
Pictures textures();

/// Adds all of them, each kind with its list.
[[nodiscard]] bool addPictureLibrary(Bundle& bundle);
