#include "widgets/LongPressTree.h"

#include "app/WndHelper.h"
#include "widgets/touch/PressHost.h"

#include <QMouseEvent>

namespace {

constexpr int ItemLongPressMs = 800;

} // namespace

LongPressTree::LongPressTree(QWidget* parent)
    : QTreeWidget(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LongPressTree::at_timer);
}

void LongPressTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = indexAt(event->pos());
        if (!m_pressed.isValid())
            return;
        m_pressPos = event->pos();
        m_timer.start(ItemLongPressMs);
    }
    QTreeWidget::mousePressEvent(event);
}

void LongPressTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_timer.stop();
    QTreeWidget::mouseReleaseEvent(event);
}

void LongPressTree::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    if (pressDistance(m_pressPos, event->pos()) > getLineHeight() / 4)
        m_timer.stop();
}

void LongPressTree::at_timer()
{
    if (QTreeWidgetItem* item = itemFromIndex(m_pressed))
        emit mouseLongPressed(item);
}
