#pragma once

#include <QImage>
#include <QVector>

/// The bytes that \a frames, all of one size, take as 24-bit BMP files.
inline qint64 bmpFilesSize(const QVector<QImage>& frames)
{
    constexpr int HeadersSize = 54;
    const QSize size = frames.value(0).size();
    const qint64 rowSize = (size.width() * 3 + 3) / 4 * 4;
    return frames.size() * (HeadersSize + rowSize * size.height());
}
