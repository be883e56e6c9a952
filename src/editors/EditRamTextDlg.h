#pragma once

#include "editors/EditDlg.h"

#include <memory>

class PageControls;
class WithFixedText;

namespace Ui {
class EditRamTextDlg;
}

/// Edits the text, colour, size and font of the fixed line beside a value that the card draws itself
/// (stopwatch, counter).
class EditRamTextDlg : public EditDlg
{
    Q_OBJECT

public:
    /// \a pageType names the class of page to edit: a stopwatch or a counter.
    EditRamTextDlg(int pageType, QWidget* parent);
    ~EditRamTextDlg() override;

    void readPageContent() override;

private slots:
    void on_edit_text_textChanged(const QString& text);

private:
    /// The fixed line of the page, when it is of the class that the editor was made for.
    WithFixedText* findFixedText() const;
    void enableStyles(bool enabled);

    std::unique_ptr<Ui::EditRamTextDlg> m_ui;
    const int m_pageType;
    WithFixedText* m_fixedText = nullptr;
    PageControls* m_controls;
};
