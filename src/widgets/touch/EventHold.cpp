#include "widgets/touch/EventHold.h"

#include "app/Log.h"
#include "widgets/touch/TouchSettings.h"

#include <QEvent>

EventHold::EventHold()
    : m_active(isTouchMode())
{
    setObjectName("filter");
}

void EventHold::attach(QWidget* target)
{
    if (!target) {
        logText(LogWarning, "target is null");
        return;
    }
    m_target = target;
    setParent(target);
    target->installEventFilter(this);
    setActive(m_active);
}

void EventHold::setActive(bool active)
{
    m_active = active;
    if (!m_target)
        return;

    if (active) {
        // Otherwise the skin's window colour would hide the control.
        setStyleSheet("background: rgba(240,240,240,2);");
        cover();
    }
    setVisible(active);
}

bool EventHold::eventFilter(QObject*, QEvent* event)
{
    // A form may have given the control a line edit since, which would lie on top when it is shown.
    const QEvent::Type type = event->type();
    if (m_active && (type == QEvent::Resize || type == QEvent::Show))
        cover();
    return false;
}

void EventHold::mousePressEvent(QMouseEvent*) { }

void EventHold::mouseReleaseEvent(QMouseEvent*)
{
    if (m_target && m_target->isEnabled())
        emit trigger();
}

void EventHold::cover()
{
    setGeometry(m_target->rect());
    raise();
}
