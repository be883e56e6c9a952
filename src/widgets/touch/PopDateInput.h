#pragma once

#include "widgets/touch/PopDateTimeBase.h"

#include <QDate>
#include <QPointer>

class NumberWheel;
class QDateEdit;

/// Wheels for the year, month and day of a date edit, in the order of its format. The edit gets the date
/// on OK.
class PopDateInput : public PopDateTimeBase
{
    Q_OBJECT

public:
    PopDateInput(QDateEdit& edit, QWidget* parent);

    QDate date() const;

    void accept() override;

private:
    void fillYears();
    void updateDays();

    QPointer<QDateEdit> m_edit;
    NumberWheel* m_years;
    WheelCtrl* m_months;
    NumberWheel* m_days;
};
