#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedRamStopwatchPage;
class PageControls;

namespace Ui {
class EditRamStopWatchDlg;
}

/// Edits a stopwatch that the card runs itself: how it shows the time, which way it counts, where it starts
/// and whether by itself, the fonts and colours of its digits and of its hundredths, and the slot of the
/// card's memory that holds it.
class EditRamStopWatchDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditRamStopWatchDlg(QWidget* parent);
    ~EditRamStopWatchDlg() override;

    void readPageContent() override;

private slots:
    void on_cmb_format_activated(int index);
    void on_cmb_type_activated(int index);
    void on_chk_mil_clicked(bool checked);
    void on_sb_initial_valueChanged(int value);
    void on_sb_number_valueChanged(int value);
    void on_chk_auto_clicked(bool checked);

private:
    void enableHundredths(bool enabled);

    std::unique_ptr<Ui::EditRamStopWatchDlg> m_ui;
    PageControls* m_controls;
    LedRamStopwatchPage* m_stopwatchPage = nullptr;
};
