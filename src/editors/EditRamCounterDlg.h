#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedRamCounterPage;
class PageControls;

namespace Ui {
class EditRamCounterDlg;
}

/// Edits a number that the card counts itself: its font and colour, where it starts, how many digits it
/// shows at least, whether it may go below zero, and the slot of the card's memory that holds it.
class EditRamCounterDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditRamCounterDlg(QWidget* parent);
    ~EditRamCounterDlg() override;

    void readPageContent() override;

private slots:
    void on_sb_initial_valueChanged(int value);
    void on_sb_min_width_valueChanged(int value);
    void on_sb_number_valueChanged(int value);
    void on_chk_negative_clicked(bool checked);

private:
    std::unique_ptr<Ui::EditRamCounterDlg> m_ui;
    PageControls* m_controls;
    LedRamCounterPage* m_counterPage = nullptr;
};
