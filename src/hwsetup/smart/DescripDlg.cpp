#include "hwsetup/smart/DescripDlg.h"

#include "app/Str.h"
#include "ui_DescripDlg.h"
#include "widgets/DialogButtons.h"

#include <QPushButton>

DescripDlg::DescripDlg(const QString& text, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DescripDlg>())
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Description"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->lb_discrip->setText(str::tr("Please input the module information description"));
    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);
    m_ui->btn_ok->setDefault(true);
    m_ui->edit_descrip->setText(text);
    m_ui->edit_descrip->selectAll();
}

DescripDlg::~DescripDlg() = default;

QString DescripDlg::getText() const
{
    return m_ui->edit_descrip->text().trimmed();
}

void DescripDlg::on_btn_ok_clicked()
{
    accept();
}

void DescripDlg::on_btn_cancel_clicked()
{
    reject();
}

// A module without a name could be neither listed nor saved.
void DescripDlg::on_edit_descrip_textChanged(const QString& text)
{
    m_ui->btn_ok->setEnabled(!text.trimmed().isEmpty());
}
