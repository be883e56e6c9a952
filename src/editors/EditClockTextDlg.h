#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedClockPage;
class PageControls;

namespace Ui {
class EditClockTextDlg;
}

/// Edits the fixed text on the face of an analogue clock: its text, font, colour, size and place.
class EditClockTextDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditClockTextDlg(QWidget* parent);
    ~EditClockTextDlg() override;

    void readPageContent() override;

private slots:
    void on_edit_text_textChanged(const QString& text);
    void on_btn_left_clicked();
    void on_btn_right_clicked();
    void on_btn_top_clicked();
    void on_btn_bottom_clicked();

private:
    void at_shown_clicked(bool shown);
    /// Without a text there is nothing to show, colour or size.
    void enableStyles(bool enabled);
    void moveText(QPoint step);

    std::unique_ptr<Ui::EditClockTextDlg> m_ui;
    LedClockPage* m_clock = nullptr;
    PageControls* m_controls;
};
