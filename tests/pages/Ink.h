#pragma once

// What can be seen in a frame.

#include <QImage>
#include <QSet>

/// The smallest rectangle around the pixels of \a color, or around all that are not black.
inline QRect inkOf(const QImage& frame, QRgb color = 0)
{
    QRect ink;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (color ? frame.pixel(x, y) == color : (frame.pixel(x, y) & RGB_MASK) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

inline QSet<QRgb> colorsOf(const QVector<QImage>& frames)
{
    QSet<QRgb> colors;
    for (const QImage& frame : frames) {
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constBits());
        colors += QSet<QRgb>(pixels, pixels + frame.width() * frame.height());
    }
    return colors;
}

inline constexpr QRgb RedInk = 0xFFFF0000;
inline constexpr QRgb GreenInk = 0xFF00FF00;
inline constexpr QRgb BlueInk = 0xFF0000FF;

/// Red rich text in which a Latin character is 8 pixels wide and a Chinese one 16, at the default size.
inline QString richText(const QString& text, int pointSize = 12, const QString& family = "SimSun")
{
    return QString("<p style='white-space:pre-wrap; font-family:%1; font-size:%2pt; color:#ff0000'>%3</p>")
        .arg(family, QString::number(pointSize), text);
}
