#pragma once

// Pictures for the tests of the preview's drawing, with a frame around them that nothing may touch.

#include "mainwin/preview/Pixels.h"

#include <QImage>

#include <functional>

/// A picture of \a size inside a frame of marked pixels, so that a test sees any write beside it.
class Framed
{
public:
    static constexpr QRgb Mark = 0xFF5A5A5A;
    static constexpr int Margin = 3;

    explicit Framed(QSize size)
        : m_size(size)
        , m_image(size + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32)
    {
        m_image.fill(Mark);
        fill(NoPixel);
    }

    Pixels area() { return pixelsOf(m_image).part({{Margin, Margin}, m_size}); }
    QSize size() const { return m_size; }

    QRgb at(int x, int y) const { return m_image.pixel(x + Margin, y + Margin); }
    void fill(QRgb value) { fillPixels(area(), value); }
    void paint(const std::function<QRgb(int x, int y)>& color)
    {
        const Pixels inside = area();
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width(); ++x)
                inside.row(y)[x] = color(x, y);
        }
    }

    /// Whether every pixel of the frame is still marked.
    bool frameIsUntouched() const
    {
        const QRect inside({Margin, Margin}, m_size);
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (!inside.contains(x, y) && m_image.pixel(x, y) != Mark)
                    return false;
            }
        }
        return true;
    }

    /// The colours of the picture, without alpha.
    std::vector<QRgb> colors() const
    {
        std::vector<QRgb> all;
        for (int y = 0; y < m_size.height(); ++y) {
            for (int x = 0; x < m_size.width(); ++x)
                all.push_back(at(x, y) & RGB_MASK);
        }
        return all;
    }

private:
    QSize m_size;
    QImage m_image;
};

/// Distinct opaque colours, none of them black.
inline QRgb patternAt(int x, int y)
{
    return qRgb(x * 5 + 1, y * 7 + 1, 99);
}
