#pragma once

#include <QTimer>
#include <QToolButton>

#include <memory>

/// A tool button that tells a short press from a long one. Either is also a click; a long press ends by
/// itself, without waiting for the release.
class LongPressToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit LongPressToolButton(QWidget* parent = nullptr);
    ~LongPressToolButton() override;

signals:
    void longPressed();
    void shortPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void at_timeout();

    QTimer m_timer;
    std::unique_ptr<QMouseEvent> m_release;
};
