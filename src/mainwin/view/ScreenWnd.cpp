#include "mainwin/view/ScreenWnd.h"

#include "app/Log.h"
#include "mainwin/preview/LivePages.h"
#include "mainwin/preview/Worker.h"
#include "mainwin/view/DesignWnd.h"
#include "model/ILedScreen.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/XorFile.h"
#include "props/catalog/ResHelper.h"

#include <QPainter>

namespace {

constexpr int BorderTileWidth = 16;

QSize zoomed(QSize size, int percent)
{
    return {size.width() * percent / 100, size.height() * percent / 100};
}

} // namespace

ScreenWnd::ScreenWnd(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The windows lie at the zoomed positions, so the view must not be stretched.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ScreenWnd::~ScreenWnd() = default;

void ScreenWnd::setLedScreen(ILedScreen* screen)
{
    m_screen = screen;
    m_program = nullptr;
    refresh();
}

void ScreenWnd::setLedProgram(LedProgram* program)
{
    if (program && program == m_program.get())
        return;
    m_program = program;
    refresh();
}

LedProgram* ScreenWnd::program() const
{
    return m_program.get();
}

void ScreenWnd::refresh()
{
    if (const LedProgram* shown = program())
        m_screen = shown->getScreenInfo();
    if (!m_screen.get())
        m_program = nullptr;

    loadBorder();
    syncDesignWnds();
    placeDesignWnds();
    restartPreview();
}

QSize ScreenWnd::sizeHint() const
{
    const ILedScreen* screen = m_screen.get();
    return screen ? zoomed({screen->getWidth(), screen->getHeight()}, m_zoomRate) : QSize(0, 0);
}

void ScreenWnd::setZoomRate(int percent)
{
    m_zoomRate = qMax(1, percent);
    placeDesignWnds();
}

void ScreenWnd::setCurrentWindow(LedWindow* window, LedPage* page)
{
    m_current = window;
    if (window) {
        setLedProgram(window->getProgram());
        if (!findDesignWnd(window))
            refresh();
    }
    if (DesignWnd* current = currentDesignWnd(); current && page)
        current->setPage(page);
    placeDesignWnds();
}

DesignWnd* ScreenWnd::currentDesignWnd() const
{
    return findDesignWnd(m_current.get());
}

int ScreenWnd::frameIndex() const
{
    const DesignWnd* current = currentDesignWnd();
    return current ? current->frameIndex() : 0;
}

void ScreenWnd::setFrameIndex(int index)
{
    if (DesignWnd* current = currentDesignWnd())
        current->setFrameIndex(index);
}

void ScreenWnd::startThreadSlot(bool play)
{
    if (play == m_playWanted)
        return;
    m_playWanted = play;
    refresh();
}

DesignWnd* ScreenWnd::findDesignWnd(const LedWindow* window) const
{
    for (DesignWnd* widget : m_wnds) {
        if (window && widget->ledWindow() == window)
            return widget;
    }
    return nullptr;
}

DesignWnd* ScreenWnd::addDesignWnd(LedWindow& window)
{
    auto* widget = new DesignWnd(window, this);
    connect(widget, &DesignWnd::selected, this, &ScreenWnd::windowSelected);
    connect(widget, &DesignWnd::posChanged, this, &ScreenWnd::posChanged);
    connect(widget, &DesignWnd::longPress, this, &ScreenWnd::windowLongPressed);
    return widget;
}

void ScreenWnd::removeDesignWnd(DesignWnd* widget)
{
    // This may run inside one of the widget's own signals.
    widget->hide();
    widget->deleteLater();
}

void ScreenWnd::syncDesignWnds()
{
    QList<DesignWnd*> wanted;
    if (const LedProgram* shown = program()) {
        for (LedWindow* window : shown->windows()) {
            DesignWnd* widget = findDesignWnd(window);
            m_wnds.removeOne(widget);
            wanted << (widget ? widget : addDesignWnd(*window));
        }
    }
    for (DesignWnd* widget : std::exchange(m_wnds, wanted))
        removeDesignWnd(widget);
}

void ScreenWnd::placeDesignWnds()
{
    if (m_screen.get()) {
        updateGeometry();
        resize(sizeHint());
    }

    DesignWnd* current = currentDesignWnd();
    for (DesignWnd* widget : qAsConst(m_wnds)) {
        widget->setCurrent(widget == current);
        widget->setZoomRate(m_zoomRate);
        widget->raise();
    }
    if (current)
        current->raise();
    update();
}

void ScreenWnd::loadBorder()
{
    m_borderPicture = {};
    const LedProgram* shown = program();
    if (!shown || !shown->isBorderEnabled())
        return;
    const ResInfo info =
        ResHelper::resInfo(ResType::ProgramBorder, shown->getBorderFrom(), shown->getBorderName());
    if (info.path.isEmpty())
        return;

    m_borderPicture = readXorImage(info.path, info.enc);
    if (m_borderPicture.width() != BorderTileWidth)
        logFormatStr(LogError, "failed to load border img:%s", info.path);
}

void ScreenWnd::restartPreview()
{
    m_worker.reset();
    m_livePages.reset();
    if (const LedProgram* shown = program(); shown && m_playWanted) {
        m_livePages = std::make_unique<LivePages>(*shown);
        m_worker = std::make_unique<Worker>(takeSnapshot(*shown, m_borderPicture));
        m_worker->handOver(m_livePages->renderIfDue());
        connect(m_worker.get(), &Worker::resultReady, this, &ScreenWnd::at_handleResults,
                Qt::QueuedConnection);
        m_worker->start();
    }
    for (DesignWnd* widget : qAsConst(m_wnds))
        widget->setVisible(!isRunning());
    update();
}

void ScreenWnd::at_handleResults()
{
    if (!isRunning())
        return; // the signal was already on its way
    m_worker->acknowledge();
    m_worker->handOver(m_livePages->renderIfDue());
    update();
}

void ScreenWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (isRunning())
        painter.drawImage(rect(), m_worker->frame());
    else
        paintBorder(painter);
}

void ScreenWnd::paintBorder(QPainter& painter) const
{
    const LedProgram* shown = program();
    const QSize tileSize = zoomed(m_borderPicture.size(), m_zoomRate);
    if (!shown || m_borderPicture.width() != BorderTileWidth || tileSize.isEmpty())
        return;

    const bool flat = shown->getBorderFlat();
    const QImage top = m_borderPicture.scaled(tileSize);
    const QImage bottom = flat ? top : top.mirrored(true, true);
    const QImage left = flat ? top : top.transformed(QTransform().rotate(-90));
    const QImage right = flat ? top : left.mirrored(true, true);
    for (int x = 0; x < width(); x += top.width()) {
        painter.drawImage(x, 0, top);
        painter.drawImage(x, height() - bottom.height(), bottom);
    }
    // A flat tile is not turned, so only as much of it as the border is thick belongs to the sides.
    const int thickness = tileSize.height();
    for (int y = 0; y < height(); y += left.height()) {
        painter.drawImage(0, y, left, 0, 0, thickness);
        painter.drawImage(width() - thickness, y, right, 0, 0, thickness);
    }
}
