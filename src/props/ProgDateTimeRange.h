#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class ProgDateTimeRange;
}

/// The tab of a program's schedule: its span of dates, span of hours and days of the week.
class ProgDateTimeRange : public ProgramWidget
{
    Q_OBJECT

public:
    ProgDateTimeRange(ILedObj* program, QWidget* parent);
    ~ProgDateTimeRange() override;

private:
    std::unique_ptr<Ui::ProgDateTimeRange> m_ui;
};
