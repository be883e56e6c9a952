#include "mainwin/preview/Pixels.h"

#include <algorithm>
#include <cstring>
#include <functional>

Pixels pixelsOf(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
            image.size()};
}

ConstPixels constPixelsOf(const QImage& image)
{
    return {reinterpret_cast<const QRgb*>(image.constBits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
            image.size()};
}

QImage withWordPixels(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QImage makePixelBuffer(QSize size)
{
    QImage buffer(size, QImage::Format_ARGB32);
    buffer.fill(NoPixel);
    return buffer;
}

void fillPixels(Pixels target, QRgb value)
{
    for (int y = 0; y < target.height(); ++y)
        std::fill_n(target.row(y), target.width(), value);
}

std::pair<Pixels, ConstPixels> overlapOf(Pixels target, ConstPixels source, QPoint at)
{
    const QRect shared = target.clipped(source.rect().translated(at));
    return {target.part(shared), source.part(shared.translated(-at))};
}

void copyPixels(Pixels target, ConstPixels source, QPoint at)
{
    const auto [to, from] = overlapOf(target, source, at);

    // A picture that moves down within one buffer must be copied from its last row up.
    const bool upwards = std::greater<const QRgb*>()(to.row(0), from.row(0));
    for (int i = 0; i < to.height(); ++i) {
        const int y = upwards ? to.height() - 1 - i : i;
        std::memmove(to.row(y), from.row(y), to.width() * sizeof(QRgb));
    }
}
