#pragma once

#include "mainwin/usb/UDiskHelper.h"
#include "screen/config/WifiConfig.h"

#include <QDialog>

#include <memory>

class LedScreen;
class UsbExport;
struct SendParam;

namespace Ui {
class DlgUDisk;
}

/// Exports a screen's programs to a USB disk, as often as the user likes while it is open.
class DlgUDisk : public QDialog
{
    Q_OBJECT

public:
    DlgUDisk(LedScreen& screen, QWidget* parent);
    ~DlgUDisk() override;

private slots:
    void on_cb_panelparam_clicked(bool checked);
    void on_cb_wifi_clicked(bool checked);
    void on_cb_bright_clicked(bool checked);
    void on_cmb_power_activated(int index);
    void on_btn_save_clicked();
    void on_btn_cancle_clicked();
    void on_btn_help_clicked();
    void on_cb_rzmodule_clicked(bool checked);

private:
    void setTexts();
    void addPromptCodes();
    void refreshDriveList();
    void at_driver_change();
    SendParam exportParam(UsbExport& target) const;
    /// Returns whether the disk may be ejected: after an export that is on the disk, or a failure that the
    /// user has read with OK, unless the disk did not take what was written.
    bool exportTo(const QString& drive);
    void warnOfWriteError(const QString& reason);

    std::unique_ptr<Ui::DlgUDisk> m_ui;
    LedScreen& m_screen;
    UDiskHelper m_watcher;
    WifiConfig m_wifi; ///< for the disk only; the screen keeps its own
};
