#pragma once

#include "props/ProgramWidget.h"

#include <memory>

class QCheckBox;
class QDate;
class QTime;

namespace Ui {
class ProgDateTimeRange;
}

/// The tab of a program's schedule: its span of dates, span of hours and days of the week. Each restriction
/// is switched on and off by itself and keeps its values while it is off. The main window shows the tab as a
/// modal dialog of its own, which Escape closes.
class ProgDateTimeRange : public ProgramWidget
{
    Q_OBJECT

public:
    ProgDateTimeRange(ILedObj* program, QWidget* parent);
    ~ProgDateTimeRange() override;

    void reject() override;

private slots:
    void on_chk_date_clicked(bool checked);
    void on_chk_time_clicked(bool checked);
    void on_chk_week_clicked(bool checked);
    void on_chk_week1_clicked(bool checked);
    void on_chk_week2_clicked(bool checked);
    void on_chk_week3_clicked(bool checked);
    void on_chk_week4_clicked(bool checked);
    void on_chk_week5_clicked(bool checked);
    void on_chk_week6_clicked(bool checked);
    void on_chk_week7_clicked(bool checked);
    void on_date_start_dateChanged(const QDate& date);
    void on_date_end_dateChanged(const QDate& date);
    void on_time_start_timeChanged(const QTime& time);
    void on_time_end_timeChanged(const QTime& time);

private:
    /// Box i stands for Qt::DayOfWeek i + 1, Monday first.
    QList<QCheckBox*> dayBoxes() const;
    void enableDateEdits(bool enable);
    void enableTimeEdits(bool enable);
    void enableWeekBoxes(bool enable);
    void setWeekday(Qt::DayOfWeek day, bool on);

    std::unique_ptr<Ui::ProgDateTimeRange> m_ui;
};
