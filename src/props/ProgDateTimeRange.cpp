#include "props/ProgDateTimeRange.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/LedProgram.h"
#include "ui_ProgDateTimeRange.h"

#include <QSignalBlocker>

namespace {

constexpr int YearsBack = 1;
constexpr int YearsAhead = 20;

void indentRows(QLayout* layout, int lineHeight)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(lineHeight, 0, margins.right(), lineHeight);
}

} // namespace

ProgDateTimeRange::ProgDateTimeRange(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
    , m_ui(std::make_unique<Ui::ProgDateTimeRange>())
{
    m_ui->setupUi(this);
    m_ui->chk_week->setText(str::tr("Week"));
    m_ui->lb_ds->setText(str::tr("Start") + ':');
    m_ui->lb_ts->setText(str::tr("Start") + ':');
    m_ui->lb_de->setText(str::tr("End") + ':');
    m_ui->lb_te->setText(str::tr("End") + ':');

    const LedProgram* const edited = this->program();
    m_ui->chk_date->setChecked(edited->isDateRangeEnabled());
    m_ui->chk_time->setChecked(edited->isTimeRangeEnabled());
    m_ui->chk_week->setChecked(edited->isWeekFilterEnabled());
    const QList<QCheckBox*> days = dayBoxes();
    for (int i = 0; i < days.size(); ++i)
        days[i]->setChecked(edited->isWeekdayEnabled(static_cast<Qt::DayOfWeek>(i + 1)));

    {
        // Showing the stored values writes nothing back, so that what the edits cannot show stays.
        const QSignalBlocker quietStart(m_ui->date_start), quietEnd(m_ui->date_end),
            quietFrom(m_ui->time_start), quietTo(m_ui->time_end);
        m_ui->date_start->setDate(edited->getStartDate());
        m_ui->date_end->setDate(edited->getEndDate());
        m_ui->time_start->setTime(edited->getStartTime());
        m_ui->time_end->setTime(edited->getEndTime());
    }

    enableDateEdits(edited->isDateRangeEnabled());
    enableTimeEdits(edited->isTimeRangeEnabled());
    enableWeekBoxes(edited->isWeekFilterEnabled());

    m_ui->date_start->setTitle(m_ui->lb_ds->text());
    m_ui->date_end->setTitle(m_ui->lb_de->text());
    m_ui->time_start->setTitle(m_ui->lb_ts->text());
    m_ui->time_end->setTitle(m_ui->lb_te->text());

    const int lineHeight = getLineHeight();
    for (QLayout* layout : {static_cast<QLayout*>(m_ui->fl_date), static_cast<QLayout*>(m_ui->fl_time),
                            static_cast<QLayout*>(m_ui->gl_week)})
        indentRows(layout, lineHeight);
    for (QWidget* edit : {static_cast<QWidget*>(m_ui->date_start), static_cast<QWidget*>(m_ui->date_end),
                          static_cast<QWidget*>(m_ui->time_start), static_cast<QWidget*>(m_ui->time_end)})
        edit->setMinimumWidth(5 * lineHeight);

    // A stored date outside the span moves to its nearer end, and the edit's signal stores the moved date.
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit :
         {static_cast<QDateEdit*>(m_ui->date_start), static_cast<QDateEdit*>(m_ui->date_end)})
        edit->setDateRange(today.addYears(-YearsBack), today.addYears(YearsAhead));

    if (!isMobile()) {
        setWindowTitle(str::tr("Timing"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        resize(15 * lineHeight, 15 * lineHeight);
    }
}

ProgDateTimeRange::~ProgDateTimeRange() = default;

void ProgDateTimeRange::reject()
{
    // Shown by the main window as a dialog of its own, this tab closes on Escape like any dialog.
    QDialog::reject();
}

QList<QCheckBox*> ProgDateTimeRange::dayBoxes() const
{
    return {m_ui->chk_week1, m_ui->chk_week2, m_ui->chk_week3, m_ui->chk_week4,
            m_ui->chk_week5, m_ui->chk_week6, m_ui->chk_week7};
}

void ProgDateTimeRange::enableDateEdits(bool enable)
{
    m_ui->date_start->setEnabled(enable);
    m_ui->date_end->setEnabled(enable);
}

void ProgDateTimeRange::enableTimeEdits(bool enable)
{
    m_ui->time_start->setEnabled(enable);
    m_ui->time_end->setEnabled(enable);
}

void ProgDateTimeRange::enableWeekBoxes(bool enable)
{
    for (QCheckBox* box : dayBoxes())
        box->setEnabled(enable);
}

void ProgDateTimeRange::on_chk_date_clicked(bool checked)
{
    enableDateEdits(checked);
    program()->setDateRangeEnabled(checked);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_chk_time_clicked(bool checked)
{
    enableTimeEdits(checked);
    program()->setTimeRangeEnabled(checked);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_chk_week_clicked(bool checked)
{
    enableWeekBoxes(checked);
    program()->setWeekFilterEnabled(checked);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::setWeekday(Qt::DayOfWeek day, bool on)
{
    program()->setWeekdayEnabled(day, on);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_chk_week1_clicked(bool checked)
{
    setWeekday(Qt::Monday, checked);
}

void ProgDateTimeRange::on_chk_week2_clicked(bool checked)
{
    setWeekday(Qt::Tuesday, checked);
}

void ProgDateTimeRange::on_chk_week3_clicked(bool checked)
{
    setWeekday(Qt::Wednesday, checked);
}

void ProgDateTimeRange::on_chk_week4_clicked(bool checked)
{
    setWeekday(Qt::Thursday, checked);
}

void ProgDateTimeRange::on_chk_week5_clicked(bool checked)
{
    setWeekday(Qt::Friday, checked);
}

void ProgDateTimeRange::on_chk_week6_clicked(bool checked)
{
    setWeekday(Qt::Saturday, checked);
}

void ProgDateTimeRange::on_chk_week7_clicked(bool checked)
{
    setWeekday(Qt::Sunday, checked);
}

void ProgDateTimeRange::on_date_start_dateChanged(const QDate& date)
{
    program()->setStartDate(date);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_date_end_dateChanged(const QDate& date)
{
    program()->setEndDate(date);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_time_start_timeChanged(const QTime& time)
{
    program()->setStartTime(time);
    emit programPropertyChanged(false);
}

void ProgDateTimeRange::on_time_end_timeChanged(const QTime& time)
{
    program()->setEndTime(time);
    emit programPropertyChanged(false);
}
