#include "widgets/touch/PopTimeInput.h"

#include "widgets/touch/NumberWheel.h"

#include <QTimeEdit>

PopTimeInput::PopTimeInput(QTimeEdit& edit, QWidget* parent)
    : PopDateTimeBase(parent)
    , m_edit(&edit)
    , m_hours(addWheel(23, edit.time().hour(), ":"))
    , m_minutes(addWheel(59, edit.time().minute(), ":"))
    , m_seconds(addWheel(59, edit.time().second(), {}))
{
}

QTime PopTimeInput::time() const
{
    return {m_hours->value(), m_minutes->value(), m_seconds->value()};
}

void PopTimeInput::accept()
{
    for (NumberWheel* wheel : {m_hours, m_minutes, m_seconds})
        wheel->finishMotion();
    if (m_edit)
        m_edit->setTime(time());
    PopDateTimeBase::accept();
}

NumberWheel* PopTimeInput::addWheel(int max, int value, const QString& separator)
{
    auto* wheel = new NumberWheel(this);
    wheel->setRange(0, max, 2);
    wheel->setValue(value);
    addColumn(wheel, separator);
    return wheel;
}
