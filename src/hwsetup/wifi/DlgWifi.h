#pragma once

#include "hwsetup/wifi/WifiInfo.h"

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgWifi;
}

/// Sets up the Wi-Fi module of a screen's card, as an access point of its own or as a station on a router,
/// and remembers per card the access point that was set, so that its password can be looked up later.
///
/// Without a screen it offers the access-point fields only and OK just accepts.
class DlgWifi : public QDialog
{
    Q_OBJECT

public:
    DlgWifi(LedScreen* screen, QWidget* parent);
    ~DlgWifi() override;

    /// Saves the remembered access points when "Remember Password" is ticked, however the dialog ends.
    void done(int result) override;

    QStringList orderedKeys() const { return m_wifiInfo.orderedKeys(); }
    const QMap<QString, WifiInfo>& wifiInfo() const { return m_wifiInfo.records(); }
    void clearWifiInfo() { m_wifiInfo.clear(); }
    /// The text encoding chosen: 0 UTF-8, 1 ANSI. The card is sent UTF-8 whatever it is.
    int textEncoding() const { return m_encoding; }
    /// Warns when the file cannot be written.
    bool saveWifiInfo();

private slots:
    void on_rb_ap_clicked();
    void on_rb_lan_clicked();
    void on_rb_remote_clicked();
    void on_btn_setup_clicked();
    void on_edt_ap_name_textChanged(const QString& text);
    void on_cmb_encoding_currentIndexChanged(int index);
    void on_edt_lan_ssid_textChanged(const QString& text);
    void on_lb_sn_linkActivated(const QString& link);
    void on_btn_copy_clicked();
    void on_btn_refresh_clicked();
    void on_btn_look_clicked();
    void on_chk_save_clicked(bool checked);

private:
    void setTexts();
    /// Reads the card, checks what it can do, and shows its settings.
    void readCard();
    void fillFields();
    void setMode(int mode);
    void showFailure(const QString& text);
    bool takeAccessPoint();
    bool takeStation();
    void sendWifi();
    void rememberAccessPoint(bool keepUnchanged);

    std::unique_ptr<Ui::DlgWifi> m_ui;
    LedScreen* m_screen;
    int m_encoding = 0;
    int m_mode = 1;
    int m_firstTopMargin = -1;
    WifiInfoList m_wifiInfo;
};
