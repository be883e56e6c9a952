#pragma once

#include <QDialog>
#include <QPixmap>

/// A dialog that covers a window with a darkened picture of it, so that the window seems to dim.
class GrayDlg : public QDialog
{
    Q_OBJECT

public:
    /// Without a \a parent it covers the active window.
    explicit GrayDlg(QWidget* parent);

protected:
    /// Whether a tap on the dimmed area rejects the dialog.
    void setCloseOnClick(bool on) { m_closeOnClick = on; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void makeBackground(QWidget& window);

    bool m_closeOnClick = false;
    bool m_pressed = false;
    QPixmap m_background;
};
