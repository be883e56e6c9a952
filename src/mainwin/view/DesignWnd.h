#pragma once

#include "mainwin/view/WindowDrag.h"
#include "model/ObjRef.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

class LedPage;
class QPainter;

/// One window of a program on the screen view. It shows a frame of one of the window's pages and, while it is
/// current, is moved and resized with the mouse. It may outlive the window and the page.
class DesignWnd : public QWidget
{
    Q_OBJECT

public:
    DesignWnd(LedWindow& window, QWidget* parent);

    /// Null once the window is destroyed.
    LedWindow* ledWindow() const;
    /// The page that was set, as long as it is in the window; else the window's first, or null.
    LedPage* page() const;
    void setPage(LedPage* page);

    int frameIndex() const;
    /// Takes the nearest frame that the page has; false when it has none.
    bool setFrameIndex(int index);

    void setCurrent(bool current);

    /// Places the widget at the window's rectangle.
    void setZoomRate(int percent);

signals:
    /// It was clicked while not current.
    void selected(LedWindow* lwnd);
    /// A drag has changed the window's rectangle; with \a redraw, its size.
    void posChanged(bool redraw);
    /// It was held without moving, in the touch build; a drag that the press began is given up.
    void longPress(LedWindow* lwnd);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize dragMargins() const;
    void startDrag(QPoint anchor);
    void finishDrag();
    void paintPage(QPainter& painter, const LedPage& page);
    QImage fillWithStreamer(const QImage& frame, const LedPage& page);
    void paintHandles(QPainter& painter) const;
    void at_longPressTimer();

    ObjRef<LedWindow> m_lwnd;
    ObjRef<LedPage> m_page;
    int m_designFrame = 0;
    bool m_current = false;
    int m_zoomRate = 100;
    QSize m_placedSize; ///< the picture keeps it during a drag

    std::optional<QPoint> m_click; ///< where a press came that may still end as a click
    QTimer m_longPress;
    std::optional<WindowDrag> m_drag;

    QString m_streamerPath;
    QImage m_streamerPicture;
};
