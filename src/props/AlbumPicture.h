#pragma once

// Pictures that a phone's album hands over as bytes, stored as files that an image page of a screen of a
// given size can show.

#include <QByteArray>
#include <QImage>
#include <QString>

/// A picture whose shorter side is at least twice the longer side of the screen is scaled down, keeping
/// its proportions, until its shorter side is that limit; a smaller one is returned as it is.
QImage shrinkForLed(const QImage& image, int ledWidth, int ledHeight);

/// Writes the picture to \a path: an animated GIF frame by frame, any other picture shrunk for the screen,
/// in the format of the path's suffix. False, with a log line, when it cannot be read or written.
[[nodiscard]] bool saveAlbumPicture(const QByteArray& bytes, const QString& path, int ledWidth,
                                    int ledHeight);
