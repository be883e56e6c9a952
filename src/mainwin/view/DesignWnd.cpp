#include "mainwin/view/DesignWnd.h"

#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/WndHelper.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/XorFile.h"
#include "props/catalog/ResHelper.h"
#include "widgets/touch/PressHost.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize EmptyWindowMinSize(8, 4);
constexpr QRgb HandleColor = qRgb(255, 160, 90);
constexpr QRgb ActiveHandleColor = qRgb(128, 80, 45);
constexpr int MaxDesktopHandleThickness = 4;

Qt::CursorShape cursorOf(DragZone zone)
{
    const bool across = zone & (Qt::LeftEdge | Qt::RightEdge);
    const bool down = zone & (Qt::TopEdge | Qt::BottomEdge);
    if (across && down) {
        const bool falling = zone.testFlag(Qt::LeftEdge) == zone.testFlag(Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return across ? Qt::SizeHorCursor : down ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QSize minWindowSize(const LedPage* page)
{
    return page ? QSize(page->getMinWidth(), page->getMinHeight()) : EmptyWindowMinSize;
}

} // namespace

DesignWnd::DesignWnd(LedWindow& window, QWidget* parent)
    : QWidget(parent)
    , m_lwnd(&window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(LongPressMs);
    connect(&m_longPress, &QTimer::timeout, this, &DesignWnd::at_longPressTimer);
    if (window.childCount() == 0)
        logFormatStr(LogError, "no page in a back window %s", window.getName());
}

LedWindow* DesignWnd::ledWindow() const
{
    return m_lwnd.get();
}

LedPage* DesignWnd::page() const
{
    const LedWindow* window = ledWindow();
    if (!window)
        return nullptr;
    LedPage* chosen = m_page.get();
    return chosen && chosen->getParent() == window ? chosen : window->page(0);
}

void DesignWnd::setPage(LedPage* page)
{
    m_page = page;
    update();
}

int DesignWnd::frameIndex() const
{
    const LedPage* shown = page();
    return shown && m_designFrame < shown->getFrameCount() ? m_designFrame : 0;
}

bool DesignWnd::setFrameIndex(int index)
{
    const LedPage* shown = page();
    if (!shown || shown->getFrameCount() == 0)
        return false;
    m_designFrame = qBound(0, index, shown->getFrameCount() - 1);
    update();
    return true;
}

void DesignWnd::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    setMouseTracking(current);
    setCursor(Qt::ArrowCursor);
    update();
}

void DesignWnd::setZoomRate(int percent)
{
    m_zoomRate = percent;
    m_drag.reset();
    const LedWindow* window = ledWindow();
    if (!window)
        return;

    const auto zoomed = [percent](int length) { return int(qint64(length) * percent / 100); };
    const QSize size = window->getRect().size().expandedTo(minWindowSize(page()));
    m_placedSize = {zoomed(size.width()), zoomed(size.height())};
    setGeometry({QPoint(zoomed(window->getX()), zoomed(window->getY())), m_placedSize});
    update();
}

QSize DesignWnd::dragMargins() const
{
    // A finger needs more room than a pointer.
    const int share = isMobile() ? 3 : 4;
    const int most = isMobile() ? getLineHeight() : getLineHeight() / 3;
    return {qMin(m_placedSize.width() / share, most), qMin(m_placedSize.height() / share, most)};
}

void DesignWnd::startDrag(QPoint anchor)
{
    const LedWindow* window = ledWindow();
    const LedProgram* program = window ? window->getProgram() : nullptr;
    if (!program)
        return;

    const int border = program->getBorderWidth() * m_zoomRate / 100;
    const QRect bounds = parentWidget()->rect().adjusted(border, border, -border, -border);
    m_drag = WindowDrag({window->getRect(), geometry()}, {program->getContentArea(), bounds},
                        minWindowSize(page()), m_zoomRate, hitTest(anchor, size(), dragMargins()), anchor);
    update();
}

void DesignWnd::finishDrag()
{
    const QRect after = m_drag->result();
    LedWindow* window = ledWindow();
    const QRect before = window ? window->getRect() : after;
    if (after != before) {
        window->setRect(after);
        window->setModified();
    }
    setZoomRate(m_zoomRate);
    if (after != before)
        emit posChanged(after.size() != before.size());
}

void DesignWnd::mousePressEvent(QMouseEvent* event)
{
    m_click = event->pos();
    // With a mouse, holding still before a drag is no request for anything else.
    if (event->button() == Qt::LeftButton && isMobile())
        m_longPress.start();
    if (m_current && event->button() == Qt::LeftButton)
        startDrag(event->pos());
    QWidget::mousePressEvent(event);
}

void DesignWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_click) {
        const QPoint way = event->pos() - *m_click;
        if (qMax(qAbs(way.x()), qAbs(way.y())) >= getLineHeight() / 4) {
            m_click.reset();
            m_longPress.stop();
        }
    }
    if (m_drag && event->buttons().testFlag(Qt::LeftButton))
        setGeometry(m_drag->dragTo(event->pos()));
    else if (m_current && !event->buttons())
        setCursor(cursorOf(hitTest(event->pos(), size(), dragMargins())));
    QWidget::mouseMoveEvent(event);
}

void DesignWnd::mouseReleaseEvent(QMouseEvent* event)
{
    m_longPress.stop();
    const bool clicked = std::exchange(m_click, std::nullopt).has_value();
    if (m_drag && event->button() == Qt::LeftButton)
        finishDrag();
    else if (clicked && !m_current && ledWindow())
        emit selected(ledWindow());
    QWidget::mouseReleaseEvent(event);
}

void DesignWnd::at_longPressTimer()
{
    LedWindow* window = ledWindow();
    if (!m_click || !window)
        return;
    // The finger that stays is asking for something else than a move: the window stays where it was.
    m_click.reset();
    if (m_drag) {
        m_drag.reset();
        setZoomRate(m_zoomRate);
    }
    emit longPress(window);
}

void DesignWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (const LedPage* shown = page())
        paintPage(painter, *shown);

    painter.setPen(m_current ? QPen(Qt::green, 0) : QPen(Qt::gray, 0, Qt::DashDotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_current)
        paintHandles(painter);
}

void DesignWnd::paintPage(QPainter& painter, const LedPage& page)
{
    QImage frame = page.getFrame(frameIndex());
    if (frame.isNull()) {
        logFormatStr(LogError, "no image to draw: %s", page.getName());
        return;
    }
    if (page.isStreamerEnabled() && page.isFrameDataNeeded() && page.getBgRgb() == OpaqueBlack)
        frame = fillWithStreamer(frame, page);

    // A frame's background is transparent, whatever its colour.
    const QRect target({0, 0}, m_placedSize);
    painter.fillRect(target, QColor(page.getBgRgb()));
    painter.drawImage(target, frame);
}

QImage DesignWnd::fillWithStreamer(const QImage& frame, const LedPage& page)
{
    const ResInfo info =
        ResHelper::resInfo(ResType::TextBackground, page.getStreamerFrom(), page.getStreamerName());
    if (info.path != m_streamerPath) {
        m_streamerPath = info.path;
        m_streamerPicture = info.path.isEmpty() ? QImage() : readXorImage(info.path, info.enc);
    }
    if (m_streamerPicture.isNull())
        return frame;

    QImage filled =
        m_streamerPicture.scaled(frame.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&filled);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationAtop);
    painter.drawImage(0, 0, frame);
    painter.end();
    return filled;
}

void DesignWnd::paintHandles(QPainter& painter) const
{
    const int thickness = isMobile() ? m_zoomRate / 50 : qMin(m_zoomRate / 50, MaxDesktopHandleThickness);
    const QSize arms = isMobile() ? dragMargins() : dragMargins() * 2;
    const DragZone active = m_drag ? m_drag->zone() : DragZone();

    // Each corner has two arms, and each arm lies along one edge.
    for (const Qt::Edge side : {Qt::LeftEdge, Qt::RightEdge}) {
        for (const Qt::Edge end : {Qt::TopEdge, Qt::BottomEdge}) {
            const auto paintArm = [&](QSize arm, Qt::Edge along) {
                const QPoint at(side == Qt::LeftEdge ? 0 : width() - arm.width(),
                                end == Qt::TopEdge ? 0 : height() - arm.height());
                const bool lit = active == DragZone(along) || active == (side | end);
                painter.fillRect(QRect(at, arm), QColor(lit ? ActiveHandleColor : HandleColor));
            };
            paintArm({arms.width(), thickness}, end);
            paintArm({thickness, arms.height()}, side);
        }
    }
}
