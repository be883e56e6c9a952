#include "widgets/touch/GrayDlg.h"

#include "app/Log.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int ShadeAlpha = 127;

QWidget* findWindowToCover()
{
    logText(LogWarning, "wnd is null, get activeModal");
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;

    logText(LogWarning, "wnd is null, get activeWindow");
    if (QWidget* active = QApplication::activeWindow())
        return active;

    logText(LogWarning, "no bk wnd");
    return nullptr;
}

} // namespace

GrayDlg::GrayDlg(QWidget* parent)
    : QDialog(parent)
{
    if (QWidget* window = parent ? parent : findWindowToCover()) {
        // With a frame of its own the picture would not lie exactly on the window.
        setWindowFlag(Qt::FramelessWindowHint);
        setFixedSize(window->size());
        move(window->mapToGlobal(QPoint()));
        makeBackground(*window);
    }
}

void GrayDlg::makeBackground(QWidget& window)
{
    m_background = window.grab();
    QPainter(&m_background).fillRect(window.rect(), QColor(0, 0, 0, ShadeAlpha));
}

void GrayDlg::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    QDialog::mousePressEvent(event);
}

void GrayDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_closeOnClick && m_pressed)
        reject();
    m_pressed = false;
    QDialog::mouseReleaseEvent(event);
}

void GrayDlg::mouseMoveEvent(QMouseEvent* event)
{
    m_pressed = false;
    QDialog::mouseMoveEvent(event);
}

void GrayDlg::paintEvent(QPaintEvent*)
{
    if (m_background.isNull()) {
        logText(LogWarning, "no bk img");
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(rect(), m_background);
}
