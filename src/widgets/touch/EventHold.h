#pragma once

#include <QWidget>

/// An invisible cover that keeps presses from a control in touch mode and reports taps on it instead.
/// It is a child of the control, and so follows it into any layout, tool bar or table cell.
class EventHold : public QWidget
{
    Q_OBJECT

public:
    EventHold();

    void attach(QWidget* target);

    /// Starts out as isTouchMode().
    void setActive(bool active);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void trigger();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void cover();

    QWidget* m_target = nullptr;
    bool m_active;
};
