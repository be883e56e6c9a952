#pragma once

#include "editors/RichTextEditor.h"

#include <memory>

namespace Ui {
class EditAnimateDlg;
}

/// Edits the text of an animated-text page, with its font, size, colour and background.
class EditAnimateDlg : public RichTextEditor
{
    Q_OBJECT

public:
    explicit EditAnimateDlg(QWidget* parent);
    ~EditAnimateDlg() override;

    void readPageContent() override;

private:
    std::unique_ptr<Ui::EditAnimateDlg> m_ui;
};
