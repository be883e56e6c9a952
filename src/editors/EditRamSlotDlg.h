#pragma once

#include "editors/EditDlg.h"

#include <memory>

class WithRamSlot;

namespace Ui {
class EditCustomDlg;
}

/// Edits the one thing of a page whose content the card keeps itself: the slot of the card's memory that it
/// shows. The album and custom editors differ only in the class of page they take.
class EditRamSlotDlg : public EditDlg
{
    Q_OBJECT

public:
    ~EditRamSlotDlg() override;

    void readPageContent() override;

protected:
    explicit EditRamSlotDlg(QWidget* parent);

    /// The page as the class that the editor takes, or null after logging why not.
    virtual WithRamSlot* findSlotPage() const = 0;

private slots:
    void on_sb_index_valueChanged(int value);

private:
    std::unique_ptr<Ui::EditCustomDlg> m_ui;
    WithRamSlot* m_slotPage = nullptr;
};
