#include "hwsetup/schedule/DlgSleep.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "screen/LedScreen.h"
#include "ui_DlgSleep.h"
#include "widgets/CommandResult.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QGuiApplication>

namespace {

enum Page { ManualPage, TimingPage };

/// The schedule is the one span of the day in which the panel is off.
constexpr int OffPeriod = 0;
constexpr int PeriodCount = 4;

/// The span ends the minute before the panel turns on again; 00:00 wraps to the day's last minute.
constexpr int EndBeforeTurnOn = -1;

} // namespace

DlgSleep::DlgSleep(LedScreen* screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgSleep>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    m_ui->rb_manual->setText(str::tr("Manual"));
    m_ui->rb_timing->setText(str::tr("Timing"));
    m_ui->btn_timing->setText(str::tr("OK"));
    m_ui->btn_timing->setIcon(uiIcon("ok"));
    m_ui->btn_timing->setIconSize(getIconSize());
    m_ui->btn_cancel->setIcon(uiIcon("cancel"));
    m_ui->btn_cancel->setIconSize(getIconSize());
    setDialogTitle(this, m_ui->h_top, str::tr("Turn On/Off"));
    // Only the radio buttons switch the pages.
    m_ui->tab->tabBar()->hide();

    if (m_screen) {
        showScreen();
    } else {
        m_ui->btn_cancel->hide();
        m_ui->rb_manual->setEnabled(false);
        m_ui->rb_timing->setChecked(true);
        on_rb_timing_clicked();
    }
}

DlgSleep::~DlgSleep() = default;

void DlgSleep::showScreen()
{
    if (!isMobile()) {
        // Should the card not answer, the settings stored with the screen are shown.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_screen->cmdReadPanelCfg(SleepGroup);
        QGuiApplication::restoreOverrideCursor();
    }

    if (m_screen->getSleepMode() == SleepTiming) {
        m_ui->rb_timing->setChecked(true);
        on_rb_timing_clicked();
    } else {
        m_ui->rb_manual->setChecked(true);
        m_ui->tab->setCurrentIndex(ManualPage);
    }
    writeTimingTime(m_ui->time_shutdown, m_screen->getSleepItemStart(OffPeriod), 0);
    writeTimingTime(m_ui->time_wakeup, m_screen->getSleepItemEnd(OffPeriod), -EndBeforeTurnOn);
    m_ui->time_shutdown->setTitle(m_ui->lb_off->text());
    m_ui->time_wakeup->setTitle(m_ui->lb_on->text());

    if (!m_screen->hasClock()) {
        m_ui->rb_timing->hide();
        m_ui->tab_timing->hide();
        m_ui->rb_manual->setChecked(true);
        m_ui->tab->setCurrentIndex(ManualPage);
    }
}

void DlgSleep::on_rb_manual_clicked()
{
    m_ui->tab->setCurrentIndex(ManualPage);
}

void DlgSleep::on_rb_timing_clicked()
{
    m_ui->tab->setCurrentIndex(TimingPage);
    uniformButtonSize({m_ui->btn_timing, m_ui->btn_cancel}, AutoSize, 0, 0);
}

void DlgSleep::on_btn_wakeup_clicked()
{
    switchNow(true);
}

void DlgSleep::on_btn_shutdown_clicked()
{
    switchNow(false);
}

void DlgSleep::on_btn_cancel_clicked()
{
    // Leaving the schedule means running by hand, with the panel on.
    switchNow(true);
}

void DlgSleep::switchNow(bool panelOn)
{
    m_screen->setSleepManual(panelOn);
    sendOnOff();
}

void DlgSleep::on_btn_timing_clicked()
{
    if (!m_screen) {
        accept();
        return;
    }
    m_screen->setSleepMode(SleepTiming);
    m_screen->setSleepItemStart(OffPeriod, readTimingTime(m_ui->time_shutdown, true, 0));
    m_screen->setSleepItemEnd(OffPeriod, readTimingTime(m_ui->time_wakeup, true, EndBeforeTurnOn));
    m_screen->setSleepItemValue(OffPeriod, 0);
    for (int period = OffPeriod + 1; period < PeriodCount; ++period)
        m_screen->setSleepItemStart(period, m_screen->getSleepItemStart(period) | DayPeriod::Unused);
    sendOnOff();
}

void DlgSleep::sendOnOff()
{
    runCommand(
        *m_screen, this, [this] { return m_screen->cmdUpdateParam(SleepGroup); }, str::tr("Turn On/Off"));
}
