#include "widgets/LongPressToolButton.h"

#include "widgets/touch/PressHost.h"

#include <QMouseEvent>

LongPressToolButton::LongPressToolButton(QWidget* parent)
    : QToolButton(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LongPressToolButton::at_timeout);
}

LongPressToolButton::~LongPressToolButton() = default;

void LongPressToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_timer.isActive())
        return;

    m_timer.start(LongPressMs);
    m_release = std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, event->localPos(), event->button(),
                                              event->buttons(), event->modifiers());
    QToolButton::mousePressEvent(event);
}

void LongPressToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_timer.isActive()) {
        m_timer.stop();
        emit shortPressed();
    }
    QToolButton::mouseReleaseEvent(event);
}

void LongPressToolButton::at_timeout()
{
    const std::unique_ptr<QMouseEvent> release = std::move(m_release);
    QToolButton::mouseReleaseEvent(release.get());
    emit longPressed();
}
