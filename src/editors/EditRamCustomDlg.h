#pragma once

#include "editors/EditRamSlotDlg.h"
#include "pages/live/LedRamPages.h"

/// Edits which slot of the card's memory a custom page shows.
class EditRamCustomDlg : public EditRamSlotDlg
{
    Q_OBJECT

public:
    explicit EditRamCustomDlg(QWidget* parent)
        : EditRamSlotDlg(parent)
    {
    }

protected:
    WithRamSlot* findSlotPage() const override { return pageAs<LedRamCustomPage>(LedObjType::RamCustom); }
};
