#include "model/Stroke.h"

#include "model/Xml.h"

#include <QStringList>
#include <QVarLengthArray>

namespace {

constexpr std::array<QPoint, 4> Directions{QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)};

struct Ray
{
    QPoint direction;
    int length;
    QRgb color;
};

using Rays = QVarLengthArray<Ray, 4>;

Rays visibleRays(const StrokeParam& stroke, QRgb background)
{
    Rays rays;
    for (const StrokeParam::Side side : StrokeParam::AllSides) {
        const StrokeParam::Line& line = stroke.sides[side];
        if (line.enabled && line.width > 0 && line.color != background)
            rays.append({Directions[side], line.width, line.color});
    }
    return rays;
}

/// How far the area reaches from \a point in the ray's direction.
int roomAhead(const Ray& ray, QPoint point, const QRect& area)
{
    if (ray.direction.x() != 0)
        return ray.direction.x() < 0 ? point.x() - area.left() : area.right() - point.x();
    return ray.direction.y() < 0 ? point.y() - area.top() : area.bottom() - point.y();
}

/// Calls paint(index, color) for each pixel of \a area that a ray from a content pixel reaches.
template <typename IsContent, typename Paint>
void castRays(const Rays& rays, int rowLength, const QRect& area, IsContent isContent, Paint paint)
{
    // Indexes are walked rather than points, since the preview strokes whole screens on every tick.
    QVarLengthArray<qsizetype, 4> strides;
    for (const Ray& ray : rays)
        strides.append(ray.direction.x() + qsizetype(ray.direction.y()) * rowLength);

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qsizetype rowStart = qsizetype(y) * rowLength;
        for (int x = area.left(); x <= area.right(); ++x) {
            const qsizetype index = rowStart + x;
            if (!isContent(index))
                continue;
            for (int i = 0; i < rays.size(); ++i) {
                const Ray& ray = rays[i];
                const int length = std::min(ray.length, roomAhead(ray, {x, y}, area));
                for (int step = 1; step <= length; ++step)
                    paint(index + step * strides[i], ray.color);
            }
        }
    }
}

} // namespace

void StrokeParam::appendTo(QDomElement& parent) const
{
    QStringList enabled;
    QStringList widths;
    QStringList colors;
    for (const Line& line : sides) {
        enabled << QString::number(line.enabled);
        widths << QString::number(line.width);
        colors << colorToHex(line.color);
    }

    QDomElement element = xmlAppendElement(parent, "stroke");
    xmlAppendTextElement(element, "enable", enabled.join(','));
    xmlAppendTextElement(element, "size", widths.join(','));
    xmlAppendTextElement(element, "color", colors.join(','));
}

void StrokeParam::load(const QDomElement& element)
{
    const QStringList enabled = xmlReadText(element, "enable").split(',');
    const QStringList widths = xmlReadText(element, "size").split(',');
    const QStringList colors = xmlReadText(element, "color").split(',');
    for (const Side side : AllSides) {
        if (side < enabled.size())
            sides[side].enabled = enabled[side].toInt() != 0;
        if (side < widths.size())
            sides[side].width = widths[side].toInt();
        if (side < colors.size())
            sides[side].color = colorFromHex(colors[side]);
    }
}

void strokeFrame(QImage& frame, const StrokeParam& stroke, QRgb background)
{
    const Rays rays = visibleRays(stroke, background);
    if (rays.isEmpty())
        return;

    // Content is judged on the untouched frame, so that a stroke gets no stroke of its own.
    const QImage untouched = frame.convertToFormat(QImage::Format_ARGB32);
    frame = untouched.copy();
    const auto* source = reinterpret_cast<const QRgb*>(untouched.constBits());
    auto* target = reinterpret_cast<QRgb*>(frame.bits());
    castRays(
        rays, frame.width(), frame.rect(),
        [=](qsizetype index) { return (source[index] & RGB_MASK) != background; },
        [=](qsizetype index, QRgb color) {
            if (target[index] == background)
                target[index] = color;
        });
}

void strokeBuffer(QRgb* target, const QRgb* source, QSize size, const QRect& area, const StrokeParam& stroke,
                  QRgb background)
{
    const Rays rays = visibleRays(stroke, background);
    if (rays.isEmpty())
        return;

    castRays(
        rays, size.width(), area, [=](qsizetype index) { return source[index] != background; },
        [=](qsizetype index, QRgb color) {
            if (source[index] == background)
                target[index] = color;
        });
}
