#include "widgets/ClickableEdit.h"

#include "app/WndHelper.h"
#include "widgets/touch/PressHost.h"

#include <QMouseEvent>
#include <QTimer>

ClickableEdit::ClickableEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

void ClickableEdit::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_pressPos = event->pos();
    QTimer::singleShot(LongPressMs, this, &ClickableEdit::at_timer);
    QTextEdit::mousePressEvent(event);
}

void ClickableEdit::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    QTextEdit::mouseReleaseEvent(event);
}

void ClickableEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void ClickableEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (pressDistance(m_pressPos, event->pos()) >= getLineHeight() / 2)
        m_pressed = false;
    QTextEdit::mouseMoveEvent(event);
}

void ClickableEdit::at_timer()
{
    if (m_pressed) {
        m_pressed = false;
        emit longPress();
    }
}
