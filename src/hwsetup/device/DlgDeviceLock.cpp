#include "hwsetup/device/DlgDeviceLock.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "link/wire/Protocol.h"
#include "screen/LedScreen.h"
#include "ui_DlgDeviceLock.h"
#include "widgets/CommandResult.h"

#include <QGuiApplication>

namespace {

Qt::WindowFlags lockWindowFlags()
{
    if (isMobileOsA())
        return Qt::Dialog;
    return isMobileOsB() ? Qt::Tool : Qt::WindowFlags();
}

} // namespace

DlgDeviceLock::DlgDeviceLock(LedScreen& screen, QWidget* parent)
    : QDialog(parent, lockWindowFlags())
    , m_ui(std::make_unique<Ui::DlgDeviceLock>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    m_ui->edit_old->setPlaceholderText(str::tr("Please enter the old password"));
    m_ui->edit_new->setPlaceholderText(str::tr("Please enter a new password"));
    m_ui->btn_ok->setText(str::tr("Setup"));
    m_ui->btn_cancel->setText(str::tr("Cancel"));
    setWindowTitle(str::tr("Device Lock"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

DlgDeviceLock::~DlgDeviceLock() = default;

void DlgDeviceLock::on_btn_ok_clicked()
{
    // Both in one value, each ended by a zero byte; the card checks the old one before it takes the new.
    const QString passwords = m_ui->edit_old->text() + QChar::Null + m_ui->edit_new->text() + QChar::Null;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_screen.cmdXWrite(XDataLockPassword, passwords);
    QGuiApplication::restoreOverrideCursor();
    if (ok)
        accept();
    // A closed dialog is no parent for the box.
    showCommandResult(ok, m_screen, ok ? parentWidget() : this, str::tr("Note"));
}

void DlgDeviceLock::on_btn_cancel_clicked()
{
    reject();
}
