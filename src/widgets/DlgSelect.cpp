#include "widgets/DlgSelect.h"

#include "app/Str.h"
#include "ui_DlgSelect.h"
#include "widgets/UiHelpers.h"

#include <QTextEdit>

#include <utility>

DlgSelect::DlgSelect(QTextEdit* edit, QWidget* parent)
    : ToolPopupDlg(parent)
    , m_ui(std::make_unique<Ui::DlgSelect>())
    , m_edit(edit)
{
    m_ui->setupUi(this);
    m_ui->btn_copy->setText(str::tr("Copy"));
    m_ui->btn_mode->setText(str::tr("Sel"));
}

DlgSelect::~DlgSelect() = default;

void DlgSelect::showEvent(QShowEvent* event)
{
    // Once the layout has placed the keys, the largest of them sets the size of all but "Cut".
    if (std::exchange(m_firstShow, false))
        uniformButtonSize({m_ui->btn_copy, m_ui->btn_up, m_ui->btn_paste, m_ui->btn_mode, m_ui->btn_all,
                           m_ui->btn_down, m_ui->btn_left, m_ui->btn_right},
                          AutoSize, AutoSize, 0);
    ToolPopupDlg::showEvent(event);
}

void DlgSelect::on_btn_all_clicked()
{
    m_edit->selectAll();
}

void DlgSelect::on_btn_copy_clicked()
{
    m_edit->copy();
    closePopup();
}

void DlgSelect::on_btn_paste_clicked()
{
    m_edit->paste();
    closePopup();
}

void DlgSelect::on_btn_mode_clicked(bool checked)
{
    m_ui->btn_mode->setText(checked ? str::tr("Sel") : str::tr("Move"));
}

void DlgSelect::on_btn_cut_clicked()
{
    closePopup();
    m_edit->cut();
}

void DlgSelect::moveCursor(QTextCursor::MoveOperation operation)
{
    moveEditCursor(m_edit, operation, m_ui->btn_mode->isChecked());
}
