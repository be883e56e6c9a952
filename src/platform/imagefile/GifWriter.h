#pragma once

// Writes animated GIF files, which Qt only reads: GifBegin, any number of GifWriteFrame, GifEnd.
// Each frame has its own colour table, and pixels that did not change are written as transparent.

#include "platform/imagefile/GifLzw.h"

#include <QImage>
#include <QSaveFile>

#include <memory>
#include <vector>

/// One file being written. It takes the place of its path only when GifEnd succeeds.
struct GifOutput
{
    std::unique_ptr<QSaveFile> file;
    QSize size;
    std::vector<GifPixel> previous; // what a viewer shows so far; empty before the first frame
    GifLzw lzw;
};

/// A \a delay other than 0 makes the animation repeat for ever.
[[nodiscard]] bool GifBegin(GifOutput& output, const QString& path, const QSize& size, int delay);

/// Appends a frame of the size given to GifBegin, shown for \a delay hundredths of a second; alpha is
/// ignored. RGBA8888 and ARGB32 frames are taken as they lie in memory, so all frames of a file must have
/// one byte order. An indexed frame of up to 255 colours keeps them exactly. A failure closes the output.
[[nodiscard]] bool GifWriteFrame(GifOutput& output, const QImage& frame, int delay, bool dither = false);

/// True when the whole file is on the disk.
[[nodiscard]] bool GifEnd(GifOutput& output);
