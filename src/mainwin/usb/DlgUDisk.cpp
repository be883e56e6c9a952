#include "mainwin/usb/DlgUDisk.h"

#include "app/AppPaths.h"
#include "app/Log.h"
#include "app/Str.h"
#include "hwsetup/DlgPassword.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "hwsetup/schedule/DlgBright.h"
#include "hwsetup/schedule/DlgSleep.h"
#include "mainwin/DlgProgress.h"
#include "mainwin/usb/DlgWifiUdisk.h"
#include "mainwin/usb/PromptCodes.h"
#include "mainwin/usb/UsbExport.h"
#include "model/Libstr.h"
#include "platform/drives/Drives.h"
#include "screen/LedScreen.h"
#include "screen/codec/WifiText.h"
#include "ui_DlgUDisk.h"
#include "widgets/MessageBoxes.h"

#include <QDir>

namespace {

/// The items of "Timing On/Off".
enum PowerChoice { NoPowerChange, UseTimingSleep };

QString driveText(const Drive& drive)
{
    const qint64 megabytes = drive.size >> 20;
    const bool large = megabytes > 1024;
    return QStringLiteral("%1 [%2%3 %4] - %5")
        .arg(drive.path, QString::number(large ? megabytes >> 10 : megabytes), large ? "GB" : "MB",
             drive.fileSystem, drive.label);
}

} // namespace

DlgUDisk::DlgUDisk(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgUDisk>())
    , m_screen(screen)
    , m_wifi(screen.getConfig().wifi)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setTexts();
    addPromptCodes();

    m_ui->btn_help->setEnabled(false);
    m_ui->btn_help->hide();
    m_ui->cb_rzmodule->setHidden(!screen.isRjvRzFamily());
    m_ui->lb_im->setHidden(!screen.isRkxx());
    m_ui->cmb_imtype->setHidden(!screen.isRkxx());

    connect(&m_watcher, &UDiskHelper::sigUDiskPlugin, this, &DlgUDisk::at_driver_change);
    connect(&m_watcher, &UDiskHelper::sigUDiskEject, this, &DlgUDisk::at_driver_change);
    refreshDriveList();
}

DlgUDisk::~DlgUDisk() = default;

void DlgUDisk::setTexts()
{
    setWindowTitle(str::tr("Setup"));
    m_ui->group_dir->setTitle(str::tr("DIR") + ':');
    m_ui->cb_eject->setText(str::tr("Automatic pop-up U disk"));
    m_ui->lb_im->setText(str::tr("Import type") + ':');
    m_ui->cmb_imtype->addItems(str::tr("U disk updates program|U disk plays program").split('|'));
    m_ui->group_option->setTitle(str::tr("Options"));
    m_ui->cb_synctime->setText(str::tr("Sync time, adjust"));
    m_ui->sb_sec->setSuffix("  " + str::tr("Second"));
    m_ui->cb_wifi->setText(str::tr("Include Wi-Fi parameters"));
    m_ui->cb_bright->setText(str::tr("Adjust Brightness"));
    m_ui->lb_turn->setText(str::tr("Timing On/Off"));
    m_ui->cmb_power->addItems(str::tr("No change|Use timing sleep|Cancel timing sleep").split('|'));
    m_ui->cb_panelparam->setText(str::tr("Include panel parameters"));
    m_ui->cb_rzmodule->setText(str::tr("Include module information"));
    m_ui->groupBox_r->setTitle(str::tr("Prompt characters"));
    m_ui->btn_save->setText(str::tr("Save"));
    m_ui->btn_cancle->setText(str::tr("Cancel"));
    m_ui->btn_help->setText(str::tr("Help"));
}

void DlgUDisk::addPromptCodes()
{
    const QString anchor =
        QStringLiteral("<a style='color:blue;' href=\"%1\">").arg(helpUrl("Help2").toHtmlEscaped());
    const QVector<PromptCode> codes = promptCodes();
    for (int i = 0; i < codes.size(); ++i) {
        auto* link = new QLabel(anchor + codes[i].code + "</a>");
        connect(link, &QLabel::linkActivated, this, [this] { openHelpPage(this, "Help2"); });
        link->setToolTip(codes[i].explanation);
        m_ui->layout_link->addWidget(link, i / 2, i % 2);
    }
}

void DlgUDisk::refreshDriveList()
{
    const QList<Drive> removable = Drives::instance().removable();
    const bool usbFound = !removable.isEmpty();

    // Another disk coming or going must not change the target under the user's hand.
    const QVariant chosen = m_ui->cmb_udisk->currentData();
    m_ui->cmb_udisk->clear();
    for (const Drive& drive : usbFound ? removable : Drives::instance().fixed())
        m_ui->cmb_udisk->addItem(driveText(drive), drive.path);
    m_ui->cmb_udisk->setCurrentIndex(qMax(0, m_ui->cmb_udisk->findData(chosen)));

    m_ui->lb_result->setText(usbFound ? str::tr("Detected USB Disk.") : str::tr("No USB disk be found."));
    m_ui->cb_eject->setEnabled(usbFound);
    m_ui->cb_eject->setChecked(usbFound);
    m_ui->btn_save->setEnabled(m_ui->cmb_udisk->count() > 0);
}

void DlgUDisk::at_driver_change()
{
    refreshDriveList();
}

SendParam DlgUDisk::exportParam(UsbExport& target) const
{
    // The Wi-Fi file is not asked for: it takes this dialog's values, not the screen's.
    SendParam param;
    param.folder = target.folder();
    param.toDisk = true;
    param.disk = &target;
    param.withBrightness = m_ui->cb_bright->isChecked();
    param.withOnOff = m_ui->cmb_power->currentIndex() != NoPowerChange;
    param.withPanelParams = m_ui->cb_panelparam->isChecked();
    param.withModule = m_ui->cb_rzmodule->isChecked();
    param.syncTime = m_ui->cb_synctime->isChecked();
    param.timeOffset = m_ui->sb_sec->value();
    param.importType = ImportType(m_ui->cmb_imtype->currentIndex() + 1);
    return param;
}

void DlgUDisk::on_btn_save_clicked()
{
    const QString drive = m_ui->cmb_udisk->currentData().toString();
    if (drive.isEmpty())
        return;
    const bool eject = m_ui->cb_eject->isChecked();
    if (exportTo(drive) && eject && ejectDrive(drive))
        refreshDriveList();
}

bool DlgUDisk::exportTo(const QString& drive)
{
    // The disk keeps its earlier export until the new one is whole: a card would find nothing there. The new
    // one is in place and on the disk before the progress dialog says that it is finished.
    UsbExport target(drive,
                     m_ui->cb_wifi->isChecked() ? std::optional(buildWifiFileText(m_wifi)) : std::nullopt);
    if (!target) {
        logFormatStr(LogError, "ERROR: cannot export: %s", target.failureText());
        // The user must learn what is in the way, or take the disk to the card with nothing on it.
        warnOfWriteError(target.blocked()
                             ? Libstr::tr("The disk holds a file named %1 where the export goes: "
                                          "it is left as it is, and the export cannot be "
                                          "written there.")
                                   .arg(UsbExport::FolderName)
                             : errorCodeText(ERROR_FILE_WRITE));
        return false;
    }

    DlgProgress progress(m_screen, MODE_WRITE_USB, this, false, exportParam(target));
    const bool readWithOk = progress.exec() == QDialog::Accepted;
    // A finished export is on the disk however the dialog that says so was closed, and a Cancel that came
    // too late changed nothing.
    if (progress.succeeded())
        return true;
    // A failure has been shown there; the user who has read it with OK still gets the disk out, unless it
    // would not take what was written.
    if (!readWithOk || target.flushFailed())
        return false;
    if (Drives::instance().flush(drive))
        return true;
    warnOfWriteError(errorCodeText(ERROR_FILE_WRITE));
    return false;
}

void DlgUDisk::warnOfWriteError(const QString& reason)
{
    messageBox(false, this, str::tr("Error"), Libstr::tr("Write data error") + ':' + reason);
}

void DlgUDisk::on_cb_panelparam_clicked(bool checked)
{
    if (!checked)
        return;
    const SetupAccess access = askSetupAccess(this);
    m_ui->cb_panelparam->setChecked(access == SetupAccess::PanelSetup
                                    || access == SetupAccess::PanelSetupExtended);
}

void DlgUDisk::on_cb_wifi_clicked(bool checked)
{
    if (!checked)
        return;
    DlgWifiUdisk dialog(m_wifi.apSsid, m_wifi.apPassword, this);
    dialog.exec();
    m_wifi.apSsid = dialog.getName();
    m_wifi.apPassword = dialog.getPassword();
    // The file resets the module in any mode but that of an access point.
    m_wifi.mode = dialog.getMode() == DlgWifiUdisk::Set ? WifiAccessPoint : WifiStation;
    m_ui->cb_wifi->setChecked(dialog.getMode() != DlgWifiUdisk::Cancelled);
}

// The disk carries what the screen holds: the dialogs, without a screen, only have the user confirm.

void DlgUDisk::on_cb_bright_clicked(bool checked)
{
    if (!checked)
        return;
    DlgBright dialog(nullptr, this);
    m_ui->cb_bright->setChecked(dialog.exec() == QDialog::Accepted);
}

void DlgUDisk::on_cmb_power_activated(int index)
{
    if (index != UseTimingSleep)
        return;
    DlgSleep dialog(nullptr, this);
    if (dialog.exec() != QDialog::Accepted)
        m_ui->cmb_power->setCurrentIndex(NoPowerChange);
}

void DlgUDisk::on_btn_cancle_clicked()
{
    reject();
}

void DlgUDisk::on_btn_help_clicked()
{
    openHelpPage(this, "Help1");
}

void DlgUDisk::on_cb_rzmodule_clicked(bool)
{
    // The disk carries the module chosen here; the box stays as the user left it.
    DlgSmartScan dialog(m_screen, true, this);
    dialog.exec();
}
