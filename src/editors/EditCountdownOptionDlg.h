#pragma once

#include "editors/EditDlg.h"

#include <QDate>
#include <QTime>

#include <memory>

class LedCountPage;
class PageControls;

namespace Ui {
class EditCountdownOptionDlg;
}

/// Edits what a count-down page counts: the moment it counts to or from, which way, and in which size.
class EditCountdownOptionDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditCountdownOptionDlg(QWidget* parent);
    ~EditCountdownOptionDlg() override;

    void readPageContent() override;

private slots:
    void on_cmb_type_activated(int index);
    void on_target_date_dateChanged(const QDate& date);
    void on_target_time_timeChanged(const QTime& time);

private:
    void setTarget(const QDate& date, const QTime& time);

    std::unique_ptr<Ui::EditCountdownOptionDlg> m_ui;
    PageControls* m_controls;
    LedCountPage* m_countPage = nullptr;
};
