#pragma once

// Reads picture files that may be stored scrambled. \a crypt is the flag that goes with each reference to
// such a file: 0 for plain, 1 for scrambled. A file that cannot be read is logged and gives an empty result.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

/// The frames of a picture; a still one has a single frame.
struct Animation
{
    QList<QImage> frames;
    QList<int> delays; ///< one a frame, in hundredths of a second
};

/// Larger files are refused, since each is read into memory whole.
constexpr qint64 MaxXorFileSize = 10 * 1024 * 1024;

/// The file's plain content.
QByteArray readXorFile(const QString& path, int crypt);

QImage readXorImage(const QString& path, int crypt);
QPixmap readXorPixmap(const QString& path, int crypt);
Animation readXorFrames(const QString& path, int crypt);
