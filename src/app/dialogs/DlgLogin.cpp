#include "app/dialogs/DlgLogin.h"

#include "app/Log.h"
#include "app/Str.h"
#include "model/Libstr.h"
#include "platform/AtomicFile.h"
#include "ui_DlgLogin.h"
#include "widgets/UiHelpers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTabBar>

namespace {

QByteArray digestOf(const QLineEdit* password)
{
    return QCryptographicHash::hash(password->text().toLocal8Bit(), QCryptographicHash::Md5);
}

bool refuse(QLabel* info, const QString& reason)
{
    showResultText(false, info, reason.toHtmlEscaped());
    return false;
}

} // namespace

DlgLogin::DlgLogin(const QString& passwordFile, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgLogin>())
    , m_passwordFile(passwordFile)
{
    m_ui->setupUi(this);
    m_ui->tab_widget->tabBar()->hide();
    setWindowTitle(str::tr("Start"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_ui->lb_title->setText(str::tr("Please enter a new password"));
    // The page's title asks for the password; the second field would otherwise say nothing.
    m_ui->edit_pwd_setup_confirm->setPlaceholderText(str::tr("Please confirm the new password"));
    m_ui->btn_ok->setText(str::tr("OK"));
    m_ui->lb_enter->setText(str::tr("Please enter your password"));
    m_ui->btn_start->setText(str::tr("Start Up"));
    m_ui->btn_modify->setText(str::tr("Modify password"));
    m_ui->lb_modify->setText(str::tr("Modify password"));
    m_ui->edit_modify_old->setPlaceholderText(str::tr("Please enter the old password"));
    m_ui->edit_modify->setPlaceholderText(str::tr("Please enter a new password"));
    m_ui->edit_modify_confirm->setPlaceholderText(str::tr("Please confirm the new password"));
    m_ui->btn_modify_confirm->setText(str::tr("OK"));
    m_ui->btn_cancle->setText(str::tr("Cancel"));

    // A file that cannot be read may well hold a password.
    QFile file(m_passwordFile);
    const bool isUnset = file.open(QIODevice::ReadOnly) && file.size() == 0;
    if (isUnset)
        showPage(m_ui->tab_setup, m_ui->edit_pwd_setup, m_ui->btn_ok);
    else
        showPage(m_ui->tab_enter, m_ui->edit_pwd, m_ui->btn_start);

    setFixedSize(size().expandedTo(sizeHint()));
}

DlgLogin::~DlgLogin() = default;

void DlgLogin::on_btn_ok_clicked()
{
    if (storePassword(m_ui->edit_pwd_setup, m_ui->edit_pwd_setup_confirm, m_ui->lb_info1))
        accept();
}

void DlgLogin::on_btn_start_clicked()
{
    if (checkPassword(m_ui->edit_pwd, m_ui->lb_info2))
        accept();
}

void DlgLogin::on_btn_modify_clicked()
{
    showPage(m_ui->tab_modify, m_ui->edit_modify_old, m_ui->btn_modify_confirm);
}

void DlgLogin::on_btn_modify_confirm_clicked()
{
    if (checkPassword(m_ui->edit_modify_old, m_ui->lb_info3)
        && storePassword(m_ui->edit_modify, m_ui->edit_modify_confirm, m_ui->lb_info3))
        showPage(m_ui->tab_enter, m_ui->edit_pwd, m_ui->btn_start);
}

void DlgLogin::on_btn_cancle_clicked()
{
    showPage(m_ui->tab_enter, m_ui->edit_pwd, m_ui->btn_start);
}

void DlgLogin::showPage(QWidget* page, QLineEdit* firstField, QPushButton* defaultButton)
{
    // Ctrl+Tab turns the pages even without a tab bar, and would lead to the one that sets a password
    // without asking for the old one.
    QTabWidget& pages = *m_ui->tab_widget;
    for (int i = 0; i < pages.count(); ++i)
        pages.setTabEnabled(i, pages.widget(i) == page);

    pages.setCurrentWidget(page);
    firstField->setFocus();
    defaultButton->setDefault(true);
}

bool DlgLogin::checkPassword(const QLineEdit* password, QLabel* info) const
{
    QFile file(m_passwordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        logFormatStr(LogError, "open file failed: %s", file.errorString());
        return refuse(info, str::tr("The password file cannot be read."));
    }
    return file.readAll() == digestOf(password) || refuse(info, Libstr::tr("Incorrect password"));
}

bool DlgLogin::storePassword(const QLineEdit* password, const QLineEdit* confirmation, QLabel* info) const
{
    if (password->text() != confirmation->text())
        return refuse(info, str::tr("Inconsistent password input"));

    if (const WriteResult written = writeFileAtomically(m_passwordFile, digestOf(password)); !written) {
        logFormatStr(LogError, "password not saved: %s", written.errorText);
        return refuse(info, str::tr("The password could not be saved."));
    }
    return true;
}
