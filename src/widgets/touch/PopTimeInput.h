#pragma once

#include "widgets/touch/PopDateTimeBase.h"

#include <QPointer>
#include <QTime>

class NumberWheel;
class QTimeEdit;

/// Wheels for the hours, minutes and seconds of a time edit, which gets the time on OK.
class PopTimeInput : public PopDateTimeBase
{
    Q_OBJECT

public:
    PopTimeInput(QTimeEdit& edit, QWidget* parent);

    QTime time() const;

    void accept() override;

private:
    NumberWheel* addWheel(int max, int value, const QString& separator);

    QPointer<QTimeEdit> m_edit;
    NumberWheel* m_hours;
    NumberWheel* m_minutes;
    NumberWheel* m_seconds;
};
