#pragma once

#include "widgets/ToolPopupDlg.h"

#include <QTextCursor>

#include <memory>

class QTextEdit;

namespace Ui {
class DlgSelect;
}

/// A pad that moves the cursor of a text edit, selects, copies, cuts and pastes, for screens without a
/// keyboard.
class DlgSelect : public ToolPopupDlg
{
    Q_OBJECT

public:
    DlgSelect(QTextEdit* edit, QWidget* parent);
    ~DlgSelect() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btn_up_clicked() { moveCursor(QTextCursor::Up); }
    void on_btn_left_clicked() { moveCursor(QTextCursor::Left); }
    void on_btn_right_clicked() { moveCursor(QTextCursor::Right); }
    void on_btn_down_clicked() { moveCursor(QTextCursor::Down); }
    void on_btn_all_clicked();
    void on_btn_copy_clicked();
    void on_btn_paste_clicked();
    void on_btn_mode_clicked(bool checked);
    void on_btn_cut_clicked();

private:
    void moveCursor(QTextCursor::MoveOperation operation);

    std::unique_ptr<Ui::DlgSelect> m_ui;
    QTextEdit* m_edit;
    bool m_firstShow = true;
};
