#include "widgets/touch/PressHost.h"

#include "widgets/touch/TouchSettings.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int WaitForSecondPressMs = 200;
constexpr int SecondPressMs = 400;

} // namespace

int pressDistance(QPoint from, QPoint to)
{
    return std::max(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
}

PressHost::PressHost(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &PressHost::at_timer);
}

void PressHost::install(QObject* target)
{
    if (m_target) {
        qDebug("PressHost::install, can't install another obj.");
        return;
    }
    if (!target) {
        qDebug("PressHost::install, target is null.");
        return;
    }
    m_target = target;
    m_target->installEventFilter(this);
}

void PressHost::reset()
{
    m_state = State::Idle;
    m_timer.stop();
}

bool PressHost::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (watched == m_target && widget && widget->isEnabled() && mouse
        && (mouse->type() == QEvent::MouseMove || mouse->button() == Qt::LeftButton))
        handleEvent(*mouse);
    return false;
}

void PressHost::handleEvent(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (m_state == State::WaitSecond) {
            enter(State::SecondPress, SecondPressMs);
        } else {
            m_pressPos = event.pos();
            enter(State::Pressed, LongPressMs);
        }
        break;
    case QEvent::MouseButtonDblClick:
        m_timer.stop();
        m_state = State::SecondPress;
        break;
    case QEvent::MouseMove:
        if (pressDistance(m_pressPos, event.pos()) >= touchSize() / 4)
            reset();
        break;
    case QEvent::MouseButtonRelease:
        handleRelease();
        break;
    default:
        break;
    }
}

// Here and in at_timer() the state is settled first, since a receiver may run a modal dialog.
void PressHost::handleRelease()
{
    const State state = m_state;
    reset();
    if (state == State::SecondPress)
        emit doubleClicked();
    else if (state == State::Pressed && m_doubleClickEnabled)
        enter(State::WaitSecond, WaitForSecondPressMs);
    else if (state == State::Pressed)
        emit clicked();
}

void PressHost::enter(State state, int timeoutMs)
{
    m_state = state;
    m_timer.start(timeoutMs);
}

void PressHost::at_timer()
{
    const State state = m_state;
    reset();
    if (state == State::Pressed)
        emit longPressed();
    else if (state == State::WaitSecond)
        emit clicked();
}
