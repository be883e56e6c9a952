#include "widgets/DlgSelect.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "ui_DlgSelect.h"
#include "widgets/UiHelpers.h"

#include <QTextEdit>

DlgSelect::DlgSelect(QTextEdit* edit, QWidget* parent)
    : ToolPopupDlg(parent)
    , m_ui(std::make_unique<Ui::DlgSelect>())
    , m_edit(edit)
{
    m_ui->setupUi(this);
    m_ui->btn_copy->setText(str::tr("Copy"));

    // One size for all keys, with room for either text of the mode key.
    const QList<QToolButton*> keys = findChildren<QToolButton*>();
    QSize size(getLineHeight(), 3 * getLineHeight() / 2);
    for (const bool selecting : {false, true}) {
        on_btn_mode_clicked(selecting);
        for (const QToolButton* key : keys)
            size = size.expandedTo(key->sizeHint());
    }
    for (QToolButton* key : keys)
        key->setMinimumSize(size);
}

DlgSelect::~DlgSelect() = default;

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
