#pragma once

#include "model/Colors.h"

#include <QImage>

#include <array>

class QDomElement;

/// The outline that is drawn around a page's content, side by side.
struct StrokeParam
{
    enum Side { Left, Top, Right, Bottom };
    static constexpr std::array<Side, 4> AllSides{Left, Top, Right, Bottom};

    struct Line
    {
        bool enabled = false;
        int width = 1;
        QRgb color = OpaqueRed;
    };

    std::array<Line, 4> sides;

    /// Appends a "stroke" element to \a parent.
    void appendTo(QDomElement& parent) const;
    /// Reads a "stroke" element; the sides that its lists do not reach keep their values.
    void load(const QDomElement& element);
};

/// Outlines what differs from \a background in a 32-bit \a frame. Only pixels that equal the background,
/// with alpha 0, are painted, and each keeps the first colour it gets.
void strokeFrame(QImage& frame, const StrokeParam& stroke, QRgb background);

/// Paints into \a target the outline of the content of \a source, both \a size pixels large. Only \a area
/// is looked at, and later strokes paint over earlier ones.
void strokeBuffer(QRgb* target, const QRgb* source, QSize size, const QRect& area, const StrokeParam& stroke,
                  QRgb background);
