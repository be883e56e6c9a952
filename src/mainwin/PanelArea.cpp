#include "mainwin/PanelArea.h"

#include <QEvent>
#include <QScrollBar>

PanelArea::PanelArea(QWidget* parent)
    : QScrollArea(parent)
    , m_row(new QWidget(this))
{
    setObjectName("scroll_panel");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Editors are never cut off at the bottom: the area is made as high as they need.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_row->setObjectName("panel_row");
    setWidget(m_row);
    m_row->installEventFilter(this);
}

bool PanelArea::needsBar() const
{
    return m_row->minimumSizeHint().width() > width() - 2 * frameWidth();
}

int PanelArea::neededHeight() const
{
    int height = m_row->minimumSizeHint().height() + 2 * frameWidth();
    if (needsBar())
        height += horizontalScrollBar()->sizeHint().height();
    // The panel keeps the height that it once needed, so that the screen view above it does not jump with
    // every object the user picks.
    m_height = qMax(m_height, height);
    return m_height;
}

QSize PanelArea::minimumSizeHint() const
{
    return {QScrollArea::minimumSizeHint().width(), neededHeight()};
}

QSize PanelArea::sizeHint() const
{
    return {QScrollArea::sizeHint().width(), neededHeight()};
}

bool PanelArea::eventFilter(QObject* watched, QEvent* event)
{
    // New editors in the row may need another height.
    if (watched == m_row && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void PanelArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // The editors put in before the window was first shown have asked nobody for room yet.
    updateGeometry();
}

void PanelArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A narrower window brings up the bar, which must not take its height from the editors.
    if (needsBar() != m_hadBar) {
        m_hadBar = needsBar();
        updateGeometry();
    }
}
