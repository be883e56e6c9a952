#pragma once

#include "widgets/touch/EventHold.h"

#include <QPointer>
#include <QString>

/// The second base of every touch control: the cover that takes its taps, and the title and place of the
/// pop-up that they open.
class TouchCtrlBase
{
public:
    QString title() const { return m_title; }

    /// The text of the label beside the control will do; the pop-up drops a trailing colon.
    void setTitle(const QString& title) { m_title = title; }

    /// The window that the pop-ups cover: unless set, the one that is active at the first of them.
    QWidget* popupParent();
    void setPopupParent(QWidget* window) { m_popupParent = window; }

    /// Overrides the touch mode for this control.
    void setHoldActive(bool active) { m_hold.setActive(active); }

protected:
    TouchCtrlBase() = default;
    ~TouchCtrlBase() = default;

    /// From now on a tap calls \a openPopup from the event loop, once its release has been dealt with.
    template <typename Control>
    void attachHold(Control* control, void (Control::*openPopup)())
    {
        m_hold.attach(control);
        QObject::connect(&m_hold, &EventHold::trigger, control, openPopup, Qt::QueuedConnection);
    }

private:
    QString m_title;
    QPointer<QWidget> m_popupParent;
    EventHold m_hold;
};
