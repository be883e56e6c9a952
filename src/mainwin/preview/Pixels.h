#pragma once

#include <QImage>
#include <QRect>

/// Where the preview's pictures are combined, this value is no pixel at all; by itself it shows as black.
inline constexpr QRgb NoPixel = 0;
inline constexpr QRgb WhitePixel = 0xFFFFFFFF;

/// A view of a rectangle of 32-bit pixels, which it does not own. Everything but row() is clipped to that
/// rectangle. Values are moved as they are, whatever their alpha.
template <typename Pixel>
class BasicPixels
{
public:
    BasicPixels() = default;
    BasicPixels(Pixel* bits, qsizetype rowLength, QSize size)
        : m_bits(bits)
        , m_rowLength(rowLength)
        , m_size(size)
    {
    }

    operator BasicPixels<const QRgb>() const { return {m_bits, m_rowLength, m_size}; }

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize size() const { return m_size; }
    QRect rect() const { return {{0, 0}, m_size}; }
    Pixel* row(int y) const { return m_bits + y * m_rowLength; }

    BasicPixels part(const QRect& area) const
    {
        const QRect inside = clipped(area);
        return inside.isEmpty() ? BasicPixels()
                                : BasicPixels(row(inside.y()) + inside.x(), m_rowLength, inside.size());
    }

    /// Without \a margin pixels on every side.
    BasicPixels inset(int margin) const { return part(rect().adjusted(margin, margin, -margin, -margin)); }

    /// QRect alone would turn a rectangle of negative size around.
    QRect clipped(const QRect& area) const { return area.isEmpty() ? QRect() : area & rect(); }

private:
    Pixel* m_bits = nullptr;
    qsizetype m_rowLength = 0;
    QSize m_size{0, 0};
};

using Pixels = BasicPixels<QRgb>;
using ConstPixels = BasicPixels<const QRgb>;

// The image must have 32 bits a pixel, or be null.
Pixels pixelsOf(QImage& image);
ConstPixels constPixelsOf(const QImage& image);

/// The image itself when its pixels can be viewed, else a converted copy.
QImage withWordPixels(const QImage& image);

/// An image without any pixel set.
QImage makePixelBuffer(QSize size);

void fillPixels(Pixels target, QRgb value);

/// The parts of both that meet when \a source is laid onto \a target \a at that point.
std::pair<Pixels, ConstPixels> overlapOf(Pixels target, ConstPixels source, QPoint at);

/// The two may share memory.
void copyPixels(Pixels target, ConstPixels source, QPoint at = {});

/// Sets each pixel that \a source covers to combine(that pixel, the source's).
template <typename Combine>
void combinePixels(Pixels target, ConstPixels source, QPoint at, Combine combine)
{
    const auto [to, from] = overlapOf(target, source, at);
    const int width = to.width();
    for (int y = 0; y < to.height(); ++y) {
        QRgb* under = to.row(y);
        const QRgb* over = from.row(y);
        for (int x = 0; x < width; ++x)
            under[x] = combine(under[x], over[x]);
    }
}
