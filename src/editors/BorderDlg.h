#pragma once

#include "editors/EditDlg.h"

#include <QString>

#include <memory>

class LedWindow;
class PageControls;

namespace Ui {
class BorderDlg;
}

/// Edits the border of the window that holds the page: its pattern, how it moves, how fast and in which
/// colour. The border belongs to the window, so no change alters the page's frames.
class BorderDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit BorderDlg(QWidget* parent);
    ~BorderDlg() override;

    /// Works for a page of any class.
    void readPageContent() override;

    /// Enables the border's options; without a border the picture row says "None".
    void setBorderControls(bool on);

private slots:
    void at_borderClicked();
    void on_btn_delete_clicked();
    void on_cmb_act_activated(int index);
    void on_cmb_spd_activated(int index);

private:
    std::unique_ptr<Ui::BorderDlg> m_ui;
    LedWindow* m_window = nullptr;
    /// The picture last chosen while the editor lives, which the picker starts from.
    QString m_borderName;
    PageControls* m_controls;
};
