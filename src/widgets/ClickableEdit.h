#pragma once

#include <QTextEdit>

/// A rich-text edit that reports a long press, and a double click in place of selecting a word.
class ClickableEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClickableEdit(QWidget* parent = nullptr);

signals:
    void doubleClicked();
    void longPress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void at_timer();

    QPoint m_pressPos;
    bool m_pressed = false;
};
