#pragma once

// The geometry of moving and resizing a window with the mouse on a zoomed view.

#include <QRect>

/// The edges that a drag takes along; none for a move.
using DragZone = Qt::Edges;

/// The zone at \a point of a widget of \a size, whose edges are \a margins thick.
DragZone hitTest(QPoint point, QSize size, QSize margins);

/// One drag, from the press to the release.
class WindowDrag
{
public:
    /// A rectangle in screen pixels, and where it lies on the view.
    struct Placed
    {
        QRect onScreen;
        QRect onView;
    };

    /// The window stays inside \a bounds and no smaller than \a minSize screen pixels. \a anchor is the
    /// pressed point, in the widget's coordinates.
    WindowDrag(const Placed& window, const Placed& bounds, QSize minSize, int zoomRate, DragZone zone,
               QPoint anchor);

    DragZone zone() const { return m_zone; }
    /// Follows the pointer, given in the widget's coordinates, and returns the widget's new geometry.
    QRect dragTo(QPoint pointer);
    /// The window's rectangle in screen pixels. What was not dragged is exactly as it was, at any zoom.
    QRect result() const;

private:
    struct Span
    {
        int start;
        int end; ///< exclusive

        int length() const { return end - start; }
    };

    /// The rules are the same across and down.
    struct Axis
    {
        Span window;
        Span placed;
        Span area;
        Span bounds;
        int minLength;
        int anchor;
        Span dragged = placed;
    };

    int zoomed(int length) const { return length * m_zoomRate / 100; }
    int unzoomed(int length) const { return length * 100 / m_zoomRate; }
    static void moveBy(Axis& axis, int distance);
    void resizeBy(Axis& axis, int distance, bool atStart, bool atEnd) const;
    Span toScreen(const Axis& axis) const;

    int m_zoomRate;
    DragZone m_zone;
    Axis m_x;
    Axis m_y;
};
