#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QMouseEvent;

constexpr int LongPressMs = 1000;

/// How far a pointer has moved from its press, along the axis on which it moved most.
int pressDistance(QPoint from, QPoint to);

/// Watches one widget and turns its mouse events into taps, double taps and long presses. The widget
/// still receives every event.
class PressHost : public QObject
{
    Q_OBJECT

public:
    explicit PressHost(QObject* parent = nullptr);

    /// A host watches one target for its whole life.
    void install(QObject* target);

    /// When enabled, clicked() is held back until it is clear that no second tap follows.
    void setDoubleClickEnabled(bool enabled) { m_doubleClickEnabled = enabled; }

    /// Forgets the press in progress.
    void reset();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void clicked();
    void doubleClicked();
    void longPressed();

private:
    enum class State { Idle, Pressed, WaitSecond, SecondPress };

    void handleEvent(const QMouseEvent& event);
    void handleRelease();
    void enter(State state, int timeoutMs);
    void at_timer();

    QObject* m_target = nullptr;
    QTimer m_timer;
    State m_state = State::Idle;
    QPoint m_pressPos;
    bool m_doubleClickEnabled = false;
};
