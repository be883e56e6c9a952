#pragma once

#include "editors/RichTextEditor.h"

#include <memory>

namespace Ui {
class EditTextDlg;
}

/// Edits the rich text of a text page, with its font, size, colours and the text tool bar.
class EditTextDlg : public RichTextEditor
{
    Q_OBJECT

public:
    explicit EditTextDlg(QWidget* parent);
    ~EditTextDlg() override;

    void readPageContent() override;

private:
    std::unique_ptr<Ui::EditTextDlg> m_ui;
};
