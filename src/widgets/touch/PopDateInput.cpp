#include "widgets/touch/PopDateInput.h"

#include "widgets/touch/NumberWheel.h"

#include <QDateEdit>

namespace {

constexpr int MaxYearSpan = 200;
constexpr int YearsAroundToday = 49;

} // namespace

PopDateInput::PopDateInput(QDateEdit& edit, QWidget* parent)
    : PopDateTimeBase(parent)
    , m_edit(&edit)
    , m_years(new NumberWheel(this))
    , m_months(new WheelCtrl(this))
    , m_days(new NumberWheel(this))
{
    QStringList sections = parseDateFormat(edit.displayFormat());
    if (sections.isEmpty())
        sections = defaultDateSections();
    const QString separator = sections.takeLast();

    for (const QString& section : qAsConst(sections)) {
        WheelCtrl* wheel = section == "y" ? m_years : section == "d" ? m_days : m_months;
        addColumn(wheel, section == sections.constLast() ? QString() : separator);
        if (wheel == m_months)
            m_months->setItems(monthNames(section));
    }

    fillYears();
    m_years->setValue(edit.date().year());
    m_months->setCurrentIndex(edit.date().month() - 1);
    updateDays();
    m_days->setValue(edit.date().day());

    connect(m_years, &WheelCtrl::indexChanged, this, &PopDateInput::updateDays);
    connect(m_months, &WheelCtrl::indexChanged, this, &PopDateInput::updateDays);
}

QDate PopDateInput::date() const
{
    return {m_years->value(), m_months->currentIndex() + 1, m_days->value()};
}

void PopDateInput::accept()
{
    m_years->finishMotion();
    m_months->finishMotion();
    m_days->finishMotion();
    if (m_edit)
        m_edit->setDate(date());
    PopDateTimeBase::accept();
}

void PopDateInput::fillYears()
{
    const int first = m_edit->minimumDate().year();
    const int last = m_edit->maximumDate().year();
    if (last - first <= MaxYearSpan) {
        m_years->setRange(first, last);
        return;
    }

    qDebug("warn: Year range too large, name=%s.", qUtf8Printable(m_edit->objectName()));
    const int thisYear = QDate::currentDate().year();
    m_years->setRange(thisYear - YearsAroundToday, thisYear + YearsAroundToday);
}

void PopDateInput::updateDays()
{
    m_days->setRange(1, QDate(m_years->value(), m_months->currentIndex() + 1, 1).daysInMonth());
}
