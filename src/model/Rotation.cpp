#include "model/Rotation.h"

#include <QTransform>

namespace {

int degreesClockwise(Rotation rotation)
{
    switch (rotation) {
    case Rotation::CounterClockwise:
        return 270;
    case Rotation::UpsideDown:
        return 180;
    case Rotation::Clockwise:
        return 90;
    default:
        return 0;
    }
}

/// Blends by hand, since QPainter drops the colour of a pixel with alpha 0, which frames use as background.
QRgb blendOver(QRgb pixel, QRgb under)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 0)
        return under;
    if (alpha == 255 || qAlpha(under) == 0)
        return pixel;

    const int underAlpha = qAlpha(under) * (255 - alpha) / 255;
    const int total = alpha + underAlpha;
    const auto mix = [=](int top, int bottom) { return (top * alpha + bottom * underAlpha) / total; };
    return qRgba(mix(qRed(pixel), qRed(under)), mix(qGreen(pixel), qGreen(under)),
                 mix(qBlue(pixel), qBlue(under)), total);
}

} // namespace

QImage rotateFrame(const QImage& source, Rotation rotation, QSize size, const QColor& fill)
{
    if (source.isNull()) {
        QImage blank(size, QImage::Format_ARGB32);
        blank.fill(fill);
        return blank;
    }

    QImage frame = source.transformed(QTransform().rotate(degreesClockwise(rotation)))
                       .scaled(size)
                       .convertToFormat(QImage::Format_ARGB32);
    const QRgb under = fill.rgba();
    for (int y = 0; y < frame.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            row[x] = blendOver(row[x], under);
    }
    return frame;
}
