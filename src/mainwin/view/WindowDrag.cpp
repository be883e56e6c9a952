#include "mainwin/view/WindowDrag.h"

namespace {

/// The shortest side, in screen pixels, that dragging the right or bottom edge leaves.
constexpr int MinSide = 8;

} // namespace

DragZone hitTest(QPoint point, QSize size, QSize margins)
{
    DragZone zone;
    if (point.x() < margins.width())
        zone |= Qt::LeftEdge;
    else if (point.x() > size.width() - margins.width())
        zone |= Qt::RightEdge;
    if (point.y() < margins.height())
        zone |= Qt::TopEdge;
    else if (point.y() > size.height() - margins.height())
        zone |= Qt::BottomEdge;
    return zone;
}

WindowDrag::WindowDrag(const Placed& window, const Placed& bounds, QSize minSize, int zoomRate, DragZone zone,
                       QPoint anchor)
    : m_zoomRate(zoomRate)
    , m_zone(zone)
{
    const auto axisOf = [&](auto span, int minLength, int pressed) {
        return Axis{span(window.onScreen), span(window.onView), span(bounds.onScreen),
                    span(bounds.onView),   minLength,           pressed};
    };
    m_x = axisOf([](const QRect& r) { return Span{r.left(), r.right() + 1}; }, minSize.width(), anchor.x());
    m_y = axisOf([](const QRect& r) { return Span{r.top(), r.bottom() + 1}; }, minSize.height(), anchor.y());
}

QRect WindowDrag::dragTo(QPoint pointer)
{
    const int dx = pointer.x() - m_x.anchor;
    const int dy = pointer.y() - m_y.anchor;
    if (!m_zone) {
        moveBy(m_x, dx);
        moveBy(m_y, dy);
    } else {
        resizeBy(m_x, dx, m_zone.testFlag(Qt::LeftEdge), m_zone.testFlag(Qt::RightEdge));
        resizeBy(m_y, dy, m_zone.testFlag(Qt::TopEdge), m_zone.testFlag(Qt::BottomEdge));
    }
    return {m_x.dragged.start, m_y.dragged.start, m_x.dragged.length(), m_y.dragged.length()};
}

QRect WindowDrag::result() const
{
    const Span x = toScreen(m_x);
    const Span y = toScreen(m_y);
    return {x.start, y.start, x.length(), y.length()};
}

void WindowDrag::moveBy(Axis& axis, int distance)
{
    const int length = axis.dragged.length();
    const int start = qMin(qMax(axis.dragged.start + distance, axis.bounds.start), axis.bounds.end - length);
    axis.dragged = {start, start + length};
}

void WindowDrag::resizeBy(Axis& axis, int distance, bool atStart, bool atEnd) const
{
    const int minSide = zoomed(MinSide);
    Span& span = axis.dragged;
    if (atStart) {
        // Past the opposite edge it pushes the window along.
        span.start = qMin(qMax(span.start + distance, axis.bounds.start), axis.bounds.end - minSide - 1);
    } else if (atEnd) {
        // The anchor counts from the opposite edge, so it has to travel with this one.
        axis.anchor += distance;
        span.end = qMin(span.end + distance, axis.bounds.end);
        if (span.length() < minSide) {
            axis.anchor = minSide;
            span.end = span.start + minSide;
        }
    } else {
        return;
    }
    span.end = qMax(span.end, span.start + qMax(1, zoomed(axis.minLength)));
}

WindowDrag::Span WindowDrag::toScreen(const Axis& axis) const
{
    const Span& span = axis.dragged;
    const bool startMoved = span.start != axis.placed.start;
    const bool endMoved = span.end != axis.placed.end;
    if (!startMoved && !endMoved)
        return axis.window;

    // Zooming rounds, so an edge that touches a bound on the view is put right onto it.
    const bool touchesEnd = endMoved && span.end >= axis.bounds.end;
    int start = axis.window.start;
    if (startMoved)
        start =
            span.start <= axis.bounds.start ? axis.area.start : qMax(axis.area.start, unzoomed(span.start));

    int length = axis.window.length();
    if (m_zone) {
        length = touchesEnd ? axis.area.end - start
                 : endMoved ? unzoomed(span.length())
                            : axis.window.end - start;
        length = qMax(length, axis.minLength);
    }
    if (touchesEnd || start + length > axis.area.end)
        start = axis.area.end - length;
    return {start, start + length};
}
