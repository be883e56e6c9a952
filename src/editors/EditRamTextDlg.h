#pragma once

#include "editors/EditDlg.h"

#include <memory>

namespace Ui {
class EditRamTextDlg;
}

/// Edits the text, colour, size and font of a page that the card draws itself (stopwatch, counter).
class EditRamTextDlg : public EditDlg
{
    Q_OBJECT

public:
    EditRamTextDlg(int pageType, QWidget* parent);
    ~EditRamTextDlg() override;

    void readPageContent() override;

private:
    std::unique_ptr<Ui::EditRamTextDlg> m_ui;
};
