#include "hwsetup/firmware/DlgUpdate.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "ui_DlgUpdate.h"
#include "widgets/FileChoice.h"
#include "widgets/MessageBoxes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

DlgUpdate::DlgUpdate(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgUpdate>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Firmware Update"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_ui->label->setText(str::tr("File") + ':');
    m_ui->label_2->setText(str::tr("Password") + ':');
    m_ui->btn_open->setText(str::tr("Open"));
    m_ui->btn_close->setText(str::tr("Close"));
    m_ui->btn_start->setText(str::tr("Start Update"));
    m_ui->btn_udisk->setText(str::tr("Udisk Update"));
    m_ui->edit_state->setReadOnly(true);
    m_ui->edit_state->setPlainText(str::tr(
        "Tip: Do not turn off the power when upgrading, try to keep the data cable and power cable stable."));
    // No update from a USB disk is defined for this dialog.
    m_ui->btn_udisk->hide();
    // The form's size, or what its translated texts need.
    setFixedSize(sizeHint().expandedTo(size()));
}

DlgUpdate::~DlgUpdate() = default;

void DlgUpdate::on_btn_open_clicked()
{
    const QString path = chooseFileToOpen(this, QStringLiteral("(*.qzbin)"));
    if (!path.isEmpty())
        m_ui->edit_file->setText(path);
}

void DlgUpdate::on_btn_start_clicked()
{
    showState(Libstr::tr("Waiting") + "...");
    const QString path = m_ui->edit_file->text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_ui->edit_state->setPlainText(str::tr("Could not find the file or the file is bad"));
        return;
    }
    // As typed: blanks may be part of it.
    const QString password = m_ui->edit_pwd->text();
    if (password.isEmpty()) {
        m_ui->edit_state->setPlainText(str::tr("Must input a password"));
        return;
    }

    setButtonsEnabled(false);
    m_updating = true;
    // The update shows how it ended in the state box.
    m_screen.updateFirmware(*this, path, password, getFirmwareKey());
    m_updating = false;
    setButtonsEnabled(true);
}

void DlgUpdate::on_btn_close_clicked()
{
    reject();
}

void DlgUpdate::reject()
{
    if (!m_updating)
        QDialog::reject();
}

void DlgUpdate::closeEvent(QCloseEvent* event)
{
    if (m_updating)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void DlgUpdate::showState(const QString& text)
{
    m_ui->edit_state->setPlainText(text);
    QCoreApplication::processEvents();
}

bool DlgUpdate::ask(const QString& question)
{
    return questionBox(this, windowTitle(), question) == QMessageBox::Yes;
}

void DlgUpdate::setButtonsEnabled(bool enabled)
{
    for (QWidget* button : QWidgetList{m_ui->btn_start, m_ui->btn_close, m_ui->btn_udisk})
        button->setEnabled(enabled);
}
