#pragma once

/// Pictures that no encoder can shorten, so that a benchmark measures the worst case.

#include <QImage>
#include <QRandomGenerator>

/// The same random pixels in every run.
inline QImage noise(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(image.bits()), size.width() * size.height());
    return image;
}
