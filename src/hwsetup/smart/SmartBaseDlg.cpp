#include "hwsetup/smart/SmartBaseDlg.h"

#include "app/Str.h"

#include <QCheckBox>
#include <QKeyEvent>

SmartBaseDlg::SmartBaseDlg(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_screen(screen)
{
}

void SmartBaseDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SwitchingPage::s_autoSwitch = false;

SwitchingPage::SwitchingPage(LedScreen& screen, QWidget* parent)
    : SmartBaseDlg(screen, parent)
{
    connect(&m_timer, &QTimer::timeout, this, &SwitchingPage::at_timeout);
}

void SwitchingPage::bindAutoSwitch(QCheckBox* box)
{
    m_autoBox = box;
    box->setText(str::tr("Automatic switching"));
    box->setChecked(s_autoSwitch);
}

void SwitchingPage::showEvent(QShowEvent* event)
{
    SmartBaseDlg::showEvent(event);
    sendShown();
    m_autoBox->setChecked(s_autoSwitch);
    if (s_autoSwitch)
        m_timer.start(SwitchIntervalMs);
}

void SwitchingPage::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    SmartBaseDlg::hideEvent(event);
}

void SwitchingPage::at_timeout()
{
    switchNext();
}

void SwitchingPage::on_chk_auto_switch_clicked(bool checked)
{
    s_autoSwitch = checked;
    if (checked)
        m_timer.start(SwitchIntervalMs);
    else
        m_timer.stop();
}
