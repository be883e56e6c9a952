#pragma once

#include "editors/EditRamSlotDlg.h"
#include "pages/live/LedRamPages.h"

/// Edits which picture of the card's album a page shows.
class EditRamAlbumDlg : public EditRamSlotDlg
{
    Q_OBJECT

public:
    explicit EditRamAlbumDlg(QWidget* parent)
        : EditRamSlotDlg(parent)
    {
    }

protected:
    WithRamSlot* findSlotPage() const override { return pageAs<LedRamAlbumPage>(LedObjType::Album); }
};
