#include "widgets/ToolPopupDlg.h"

#include "app/BuildSwitches.h"
#include "widgets/Overlay.h"
#include "widgets/UiHelpers.h"

#include <QApplication>
#include <QMouseEvent>

ToolPopupDlg::ToolPopupDlg(QWidget* parent)
    : QDialog(parent, isMobileOs() ? Qt::WindowFlags(Qt::Popup) : Qt::Dialog | Qt::FramelessWindowHint)
{
}

ToolPopupDlg::~ToolPopupDlg()
{
    removeOverlay();
}

int ToolPopupDlg::popup(bool modal)
{
    if (!m_overlay)
        m_overlay = showPopupOverlay(parentWidget());
    qApp->installEventFilter(this);
    if (modal)
        return exec();

    show();
    activateWindow();
    raise();
    return 0;
}

void ToolPopupDlg::closePopup()
{
    reject();
}

void ToolPopupDlg::done(int result)
{
    qApp->removeEventFilter(this);
    removeOverlay();
    QDialog::done(result);
}

bool ToolPopupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && !isPointInWidget(static_cast<QMouseEvent*>(event)->globalPos(), this)) {
        closePopup();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ToolPopupDlg::removeOverlay()
{
    removePopupOverlay(m_overlay);
    m_overlay.clear();
}
