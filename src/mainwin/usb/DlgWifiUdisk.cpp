#include "mainwin/usb/DlgWifiUdisk.h"

#include "app/Str.h"
#include "ui_DlgWifiUdisk.h"
#include "widgets/MessageBoxes.h"

namespace {
constexpr int PasswordLength = 8;
}

DlgWifiUdisk::DlgWifiUdisk(const QString& name, const QString& password, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgWifiUdisk>())
    , m_name(name)
    , m_password(password)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->lb_ap_pwd->setText(str::tr("Password") + ':');
    m_ui->btn_ok->setText(str::tr("OK"));
    m_ui->btn_reset->setText(str::tr("Reset Wifi"));
    m_ui->btn_cancle->setText(str::tr("Cancel"));
    m_ui->edt_ap_name->setText(name);
    m_ui->edt_ap_pwd->setText(password);
    setFixedSize(size().expandedTo(sizeHint()));
}

DlgWifiUdisk::~DlgWifiUdisk() = default;

void DlgWifiUdisk::on_btn_ok_clicked()
{
    const QString name = m_ui->edt_ap_name->text().trimmed();
    const QString password = m_ui->edt_ap_pwd->text().trimmed();
    if (password.size() != PasswordLength) {
        messageBox(false, this, str::tr("Note"), str::tr("Password must be 8 characters."));
    } else if (name.contains('&') || password.contains('&')) {
        messageBox(false, this, str::tr("Note"), str::tr("The name and the password cannot contain \"&\"."));
    } else {
        m_name = name;
        m_password = password;
        m_mode = Set;
        accept();
    }
}

void DlgWifiUdisk::on_btn_reset_clicked()
{
    m_mode = Reset;
    accept();
}

void DlgWifiUdisk::on_btn_cancle_clicked()
{
    reject();
}
