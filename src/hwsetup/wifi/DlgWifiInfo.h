#pragma once

#include "hwsetup/wifi/WifiInfo.h"

#include <QDialog>

#include <memory>

class DlgWifi;

namespace Ui {
class DlgWifiInfo;
}

/// Lists the remembered access points with their passwords, which is what it is for, and can forget them
/// all. It acts on the list of the Wi-Fi dialog that opens it.
class DlgWifiInfo : public QDialog
{
    Q_OBJECT

public:
    /// One row for each of \a ids, in their order.
    DlgWifiInfo(const QStringList& ids, const QMap<QString, WifiInfo>& infos, DlgWifi* parent);
    ~DlgWifiInfo() override;

private slots:
    void on_btn_close_clicked();
    void on_btn_clear_clicked();

private:
    std::unique_ptr<Ui::DlgWifiInfo> m_ui;
    DlgWifi* m_owner;
};
