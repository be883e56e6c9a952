#include "editors/EditClockLagDlg.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/TimeLag.h"
#include "pages/live/LedClockPage.h"
#include "ui_EditClockLagDlg.h"

EditClockLagDlg::EditClockLagDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditClockLagDlg>())
{
    m_ui->setupUi(this);
    m_ui->lb_lags->setText(str::tr("Time lags") + ":");
    m_ui->lb_hour->setText(str::tr("Hour"));
    m_ui->lb_min->setText(str::tr("Minute"));
    // In the order of TimeLag::Sign.
    m_ui->cmb_lag->addItems({"+", "-"});
    m_ui->sb_hour->setRange(0, TimeLag::MaxHours);
    m_ui->sb_min->setRange(0, TimeLag::MaxMinutes);

    const int lh = getLineHeight();
    for (QWidget* field : {static_cast<QWidget*>(m_ui->cmb_lag), static_cast<QWidget*>(m_ui->sb_hour),
                           static_cast<QWidget*>(m_ui->sb_min)})
        field->setMinimumWidth(2 * lh);

    // A clock page has neither a stroke nor a streamer of its own.
    for (QWidget* unused : {static_cast<QWidget*>(m_ui->btn_stroke), static_cast<QWidget*>(m_ui->lb_ambl),
                            static_cast<QWidget*>(m_ui->lb_img), static_cast<QWidget*>(m_ui->cmb_speed),
                            static_cast<QWidget*>(m_ui->btn_del)})
        unused->hide();
}

EditClockLagDlg::~EditClockLagDlg() = default;

void EditClockLagDlg::readPageContent()
{
    m_clock = pageAs<LedClockPage>(LedObjType::Clock);
    if (!m_clock)
        return;
    // Beyond the spin boxes' range they show their bound; the page keeps its lag until the user changes it.
    const TimeLag lag = TimeLag::fromMinutes(m_clock->getAddMinutes());
    m_ui->cmb_lag->setCurrentIndex(lag.sign);
    m_ui->sb_hour->setValue(lag.hours);
    m_ui->sb_min->setValue(lag.minutes);
    m_ready = true;
}

void EditClockLagDlg::writeLag()
{
    if (!m_clock)
        return;
    const TimeLag lag{m_ui->cmb_lag->currentIndex(), m_ui->sb_hour->value(), m_ui->sb_min->value()};
    m_clock->setAddMinutes(lag.toMinutes());
    emit pageChanged(FramesChanged);
}

void EditClockLagDlg::on_cmb_lag_activated(int)
{
    writeLag();
}

void EditClockLagDlg::on_sb_hour_valueChanged(int)
{
    if (m_ready)
        writeLag();
}

void EditClockLagDlg::on_sb_min_valueChanged(int)
{
    if (m_ready)
        writeLag();
}
