#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedClockPage;

namespace Ui {
class EditClockLagDlg;
}

/// Edits how far a clock runs ahead of or behind the card's time, for a clock of another place.
class EditClockLagDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditClockLagDlg(QWidget* parent);
    ~EditClockLagDlg() override;

    void readPageContent() override;

private slots:
    void on_cmb_lag_activated(int sign);
    void on_sb_hour_valueChanged(int hours);
    void on_sb_min_valueChanged(int minutes);

private:
    /// Writes the lag that the controls show.
    void writeLag();

    std::unique_ptr<Ui::EditClockLagDlg> m_ui;
    LedClockPage* m_clock = nullptr;
};
