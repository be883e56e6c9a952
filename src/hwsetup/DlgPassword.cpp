#include "hwsetup/DlgPassword.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "ui_DlgPassword.h"
#include "widgets/DialogButtons.h"
#include "widgets/Overlay.h"

DlgPassword::DlgPassword(QWidget* parent, const QString& prompt)
    : QDialog(parent, isMobileOsA() ? Qt::Dialog : Qt::Tool)
    , m_ui(std::make_unique<Ui::DlgPassword>())
{
    m_ui->setupUi(this);
    m_ui->label_2->setText((prompt.isEmpty() ? prompt : prompt + ',')
                           + str::tr("Input password to continue"));
    m_ui->lb_icon->setFixedSize(getIconSize());
    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);

    if (isMobileOs()) {
        resize(getMobileWidth(), getMobileHeight());
    } else {
        setWindowTitle(str::tr("Password"));
        m_ui->edt_pwd->setFocus();
    }
}

DlgPassword::~DlgPassword() = default;

void DlgPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    raise();
}

void DlgPassword::on_btn_ok_clicked()
{
    m_password = m_ui->edt_pwd->text();
    accept();
}

void DlgPassword::on_btn_cancel_clicked()
{
    reject();
}

SetupAccess askSetupAccess(QWidget* parent)
{
    DlgPassword prompt(parent);
    const int result = isMobile() ? execWithOverlay(&prompt) : prompt.exec();
    return result == QDialog::Accepted ? checkSetupPassword(prompt.getPassword()) : SetupAccess::None;
}
