#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedCountPage;
class PageControls;

namespace Ui {
class EditCountdownDlg;
}

/// Edits how a count-down page shows the time: the format of its units, which of them it shows, and the
/// colours of each unit's number and of the word after it.
class EditCountdownDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditCountdownDlg(QWidget* parent);
    ~EditCountdownDlg() override;

    void readPageContent() override;

private slots:
    void on_cmb_fmt_activated(int index);

private:
    struct UnitRow;

    void bindUnit(const UnitRow& row);
    /// The colon form always shows hours, minutes and seconds and never days, so its units are not chosen.
    void enableUnitChoice(bool enabled);

    std::unique_ptr<Ui::EditCountdownDlg> m_ui;
    PageControls* m_controls;
    LedCountPage* m_countPage = nullptr;
};
