#include "editors/EditCountdownOptionDlg.h"

#include "app/Str.h"
#include "editors/PageControls.h"
#include "pages/live/LedCountPage.h"
#include "ui_EditCountdownOptionDlg.h"

namespace {

// The card counts the target in 32 bits of seconds from the start of 1970, which end early in 2106: a
// date outside would wrap.
const QDate FirstTargetDate(1970, 1, 1);
const QDate LastTargetDate(2105, 12, 31);

} // namespace

EditCountdownOptionDlg::EditCountdownOptionDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditCountdownOptionDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_target->setText(str::tr("Target") + ":");
    m_ui->lb_type->setText(str::tr("Type") + ":");
    m_ui->lb_count_size->setText(str::tr("Size") + ":");
    m_ui->target_date->setDateRange(FirstTargetDate, LastTargetDate);
    fillCardFontSizes(m_ui->cmb_count_size);
    fillCountTypes(m_ui->cmb_type);
    setPopupTitle(m_ui->cmb_type, str::tr("Type"));
    setPopupTitle(m_ui->cmb_count_size, str::tr("Size"));
}

EditCountdownOptionDlg::~EditCountdownOptionDlg() = default;

void EditCountdownOptionDlg::readPageContent()
{
    m_countPage = pageAs<LedCountPage>(LedObjType::Count);
    if (!m_countPage)
        return;

    m_controls->bindCardFont(m_ui->cmb_count_size, *m_countPage);
    const QDateTime target = m_countPage->getTargetTime();
    m_ui->target_date->setDate(target.date());
    m_ui->target_time->setTime(target.time());
    m_ui->cmb_type->setCurrentIndex(m_countPage->getCountType());
    m_ready = true;
}

void EditCountdownOptionDlg::setTarget(const QDate& date, const QTime& time)
{
    m_countPage->setTargetTime(QDateTime(date, time));
    emit pageChanged(FramesChanged);
}

void EditCountdownOptionDlg::on_target_date_dateChanged(const QDate& date)
{
    if (m_ready)
        setTarget(date, m_ui->target_time->time());
}

void EditCountdownOptionDlg::on_target_time_timeChanged(const QTime& time)
{
    if (m_ready)
        setTarget(m_ui->target_date->date(), time);
}

void EditCountdownOptionDlg::on_cmb_type_activated(int index)
{
    if (!m_countPage)
        return;
    m_countPage->setCountType(index);
    emit pageChanged(FramesChanged);
}
