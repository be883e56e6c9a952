// The main window's actions on the card of the current screen: send, export, search, read back, the short
// commands, and the gates in front of the hardware dialogs.

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/Version.h"
#include "hwsetup/DlgPassword.h"
#include "hwsetup/connection/MobileIpSetup.h"
#include "hwsetup/device/DlgDeviceLock.h"
#include "hwsetup/firmware/DlgUpdate.h"
#include "hwsetup/network/DlgInnerNetSetup.h"
#include "hwsetup/panel/MobilePanelSetup.h"
#include "hwsetup/panel/MobileRmPanelSetup.h"
#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "hwsetup/scan/DlgScanSetup.h"
#include "hwsetup/schedule/DlgAutoSyncTime.h"
#include "hwsetup/schedule/DlgBright.h"
#include "hwsetup/schedule/DlgSleep.h"
#include "hwsetup/wifi/DlgWifi.h"
#include "mainwin/DlgProgress.h"
#include "mainwin/MainWindow.h"
#include "mainwin/usb/DlgUDisk.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "platform/drives/Drives.h"
#include "screen/LedScreen.h"
#include "widgets/CommandResult.h"
#include "widgets/FileChoice.h"
#include "widgets/LedHelperUi.h"
#include "widgets/MessageBoxes.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QThread>
#include <QTreeWidget>

namespace {

/// A larger file is no parameter file of a card.
constexpr qint64 MaxParamFileSize = 8095;
/// What an RK card needs to find its receiving cards after entering the set-up.
constexpr unsigned long RecvCardDetectMs = 2000;

const char* const ParamFileNames[] = {"LED.QZR", "LUMETRA/LED.QZR"};

/// The first parameter file on a removable drive; empty when there is none.
QString findParamFileOnDrives()
{
    for (const Drive& drive : Drives::instance().removable()) {
        for (const char* name : ParamFileNames) {
            const QString path = drive.path + '/' + name;
            if (QFile::exists(path))
                return path;
        }
    }
    return {};
}

} // namespace

void MainWindow::stopPreview()
{
    m_previewToolBar->stopPlay();
}

void MainWindow::replaceWindows()
{
    m_screenWnd->setZoomRate(m_zoom);
}

QTreeWidgetItem* MainWindow::screenItem(const LedScreen& screen) const
{
    const ILedObj* group = screen.getParent();
    return group ? m_tree->topLevelItem(group->indexOf(&screen)) : nullptr;
}

void MainWindow::selectAllWhenNone(LedScreen& screen)
{
    if (LedHelper::hasSelectedChild(screen))
        return;
    // The model first: the tree may not show every program.
    for (ILedObj* program : screen.children())
        program->setSelected(true);
    if (QTreeWidgetItem* item = screenItem(screen)) {
        item->setData(0, Qt::CheckStateRole, Qt::Checked);
        LedHelper::checkChildren(screen, true, *item, 0);
    }
    screen.setModified();
}

void MainWindow::showScreenCaption(LedScreen& screen)
{
    if (QTreeWidgetItem* item = screenItem(screen))
        item->setData(0, Qt::DisplayRole, screen.getDisplayName());
}

void MainWindow::showConnected()
{
    const QString address = connectionAddress(*m_screen);
    m_statusLabel->setText(str::tr("Connected ") + address);
    m_screen->setSummary(address);
    showScreenCaption(*m_screen);
}

void MainWindow::at_send_program()
{
    stopPreview();
    ILedObj* group = m_project.child(0);
    if (group) {
        const std::vector<LedScreen*> screens = group->children<LedScreen>();
        for (size_t i = 0; i < screens.size(); ++i) {
            LedScreen& screen = *screens[i];
            if (!screen.isSelected())
                continue;
            selectAllWhenNone(screen);
            if (!checkDeviceCompat(screen.getXDataMap(), this))
                return;
            DlgProgress dialog(screen, MODE_SEND, this, i + 1 != screens.size());
            dialog.exec();
        }
    }
    replaceWindows();
}

void MainWindow::at_export_to_usb()
{
    if (!m_screen)
        return;
    selectAllWhenNone(*m_screen);
    DlgUDisk dialog(*m_screen, this);
    dialog.exec();
    replaceWindows();
}

void MainWindow::at_search_panel()
{
    if (!m_screen)
        return;
    stopPreview();
    const QSize sizeBefore = m_screen->getSize();

    DlgProgress dialog(*m_screen, MODE_SEARCH, this);
    dialog.exec();
    const bool found = dialog.succeeded();

    if (m_screen->getSize() != sizeBefore) {
        refreshScreenView(true);
        centerScreenView();
    }
    m_project.setModified();

    if (found) {
        showConnected();
        updateToolBarByCard(m_screen);
        loadObjectLayout(m_curObj);
        checkDeviceCompat(m_screen->getXDataMap(), this);
    } else {
        m_statusLabel->setText(str::tr("Can't connect to controller."));
        m_screen->setSummary({});
        showScreenCaption(*m_screen);
    }
}

void MainWindow::at_search_panel_option()
{
    if (!m_screen)
        return;
    stopPreview();
    MobileIpSetup dialog(*m_screen, this);
    if (dialog.exec() == QDialog::Accepted)
        at_search_panel();
}

void MainWindow::at_read_project_form_card()
{
    if (!m_screen || !LedHelper::reachCard(this, *m_screen))
        return;
    // What is read back replaces the project on screen, which is saved first, as Open does.
    if (!at_save_project())
        return;

    DlgProgress dialog(*m_screen, MODE_READ_BACK, this);
    dialog.exec();
    // Untitled, because the next read back overwrites its file.
    if (dialog.succeeded() && openProject(DlgProgress::readBackPath(), true))
        centerScreenView();
}

void MainWindow::at_sync_time()
{
    if (m_screen)
        runCommand(*m_screen, this, [this] { return m_screen->cmdUpdateParam(TimeGroup); });
}

void MainWindow::at_clear_panel()
{
    if (m_screen)
        runCommand(*m_screen, this, [this] { return m_screen->cmdClearPanel(); });
}

void MainWindow::at_reset_param()
{
    if (!m_screen)
        return;
    stopPreview();
    if (askSetupAccess(this) != SetupAccess::PanelSetupExtended)
        return;
    const bool ok = m_screen->cmdResetParam();
    if (ok) {
        m_screen->setScreenId(1);
        refreshScreenView(true);
        loadObjectLayout(m_curObj);
    }
    showCommandResult(ok, *m_screen, this);
}

void MainWindow::at_panel_setup()
{
    if (!m_screen)
        return;
    stopPreview();
    const bool rk = m_screen->isRkSeries();
    if (rk && m_screen->isReplyReceived() && m_screen->cmdEnterHwSetup()
        && m_screen->cmdDetectRecvCard(false))
        QThread::msleep(RecvCardDetectMs);

    const SetupAccess level = askSetupAccess(this);
    logFormat(LogInfo, "DlgPassword ret:%d", int(level));
    switch (level) {
    case SetupAccess::PanelSetup:
    case SetupAccess::PanelSetupExtended: {
        const bool extended = level == SetupAccess::PanelSetupExtended;
        const QSize sizeBefore = m_screen->getSize();
        const QString modelBefore = m_screen->getCardTypeName();
        if (rk) {
            MobileRkPanelSetup dialog(*m_screen, this);
            dialog.exec();
        } else if (m_screen->isRzSeries() || m_screen->isRnySeries()) {
            MobileRmPanelSetup dialog(extended, *m_screen, this);
            dialog.exec();
        } else {
            MobilePanelSetup dialog(extended, *m_screen, this);
            dialog.exec();
        }
        if (m_screen->getSize() != sizeBefore) {
            refreshScreenView(true);
            centerScreenView();
        }
        if (m_screen->getCardTypeName() != modelBefore) {
            updateToolBarByCard(m_screen);
            loadObjectLayout(m_curObj);
        }
        return;
    }
    default:
        break;
    }
    if (rk && m_screen->isReplyReceived())
        m_screen->cmdExitHwSetup();
    if (level == SetupAccess::DeviceLock) {
        DlgDeviceLock dialog(*m_screen, this);
        dialog.exec();
    } else if (level == SetupAccess::ScanSetup && !m_screen->isFullColorCard()) {
        DlgScanSetup dialog(*m_screen, this);
        dialog.exec();
    }
}

void MainWindow::at_panel_inner_setup()
{
    if (!m_screen)
        return;
    stopPreview();
    if (askSetupAccess(this) != SetupAccess::PanelSetupExtended)
        return;
    const bool reachable = m_screen->isReplyReceived() || m_screen->cmdReadVersion(false);
    if (!reachable && !(m_screen->supportsInnerNetSetup() && m_screen->hasUsb()))
        return;
    DlgInnerNetSetup dialog(*m_screen, this);
    if (dialog.exec() == QDialog::Accepted)
        showConnected();
}

void MainWindow::at_adjust_brightness()
{
    if (!m_screen)
        return;
    stopPreview();
    DlgBright dialog(m_screen, this);
    dialog.exec();
}

void MainWindow::at_turn_on_off()
{
    if (!m_screen)
        return;
    stopPreview();
    DlgSleep dialog(m_screen, this);
    dialog.exec();
}

void MainWindow::at_wifi_setup()
{
    if (!m_screen)
        return;
    stopPreview();
    if (!m_screen->hasWifi() && !m_screen->isRkSeries())
        return;
    if (askSetupAccess(this) != SetupAccess::PanelSetupExtended)
        return;
    DlgWifi dialog(m_screen, this);
    dialog.exec();
}

void MainWindow::at_firmware_update()
{
    if (!m_screen)
        return;
    stopPreview();
    if (askSetupAccess(this) != SetupAccess::PanelSetupExtended)
        return;
    DlgUpdate dialog(*m_screen, this);
    dialog.exec();
}

void MainWindow::at_param_form_usb()
{
    if (!m_screen)
        return;
    QString path = findParamFileOnDrives();
    if (path.isEmpty()) {
        if (questionBox(this, ProductName,
                        str::tr("No u disk or no parameter file in u disk.Would you like to assign it ?"))
            != QMessageBox::Yes)
            return;
        path = QFileDialog::getOpenFileName(this, str::tr("Open from file"), desktopFolder(), "(*.QZR)");
        if (path.isEmpty())
            return;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messageBox(false, this, str::tr("Result"), str::tr("File Bad"));
        return;
    }
    const bool ok = file.size() <= MaxParamFileSize && m_screen->loadParamFromUsb(file.readAll());
    file.close();
    if (!ok) {
        messageBox(false, this, str::tr("Result"), str::tr("File Bad"));
        return;
    }
    refreshScreenView(true);
    loadObjectLayout(m_curObj);
    messageBox(true, this, str::tr("Result"), str::tr("Command succeed."));
}

void MainWindow::at_automatic_correct_time()
{
    // The automatic sync serves the group's first screen, whatever is selected.
    LedGroup* group = firstGroup();
    const auto* screen = group ? dynamic_cast<const LedScreen*>(group->child(0)) : nullptr;
    DlgAutoSyncTime dialog(screen ? screen->getCardIp() : QString(), m_syncTime, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const AutoSyncChoice& choice = dialog.choice();
    setSyncTimeBroadcast(choice.broadcast);
    setSyncInterval(choice.interval);
    m_syncTime = choice.time;

    if (const qint64 lastSync = getLastSyncTime(); lastSync != 0) {
        // The same day, at the new time.
        const QDateTime last = QDateTime::fromSecsSinceEpoch(lastSync);
        setLastSyncTime(QDateTime(last.date(), m_syncTime).toSecsSinceEpoch());
    }

    if (choice.automatic == isAutoSyncTime())
        return;
    setAutoSyncTime(choice.automatic);
    if (choice.automatic) {
        m_syncTimer->start();
        at_automatic_sync_update();
    } else {
        m_syncTimer->stop();
        setLastSyncTime(0);
    }
}
