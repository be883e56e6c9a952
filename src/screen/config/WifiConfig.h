#pragma once

#include <QString>

enum WifiMode { WifiAccessPoint = 1, WifiStation = 2, WifiRemote = 3 };

/// The settings of a card's Wi-Fi module. The passwords are never saved or logged.
struct WifiConfig
{
    static constexpr int UnknownState = 9;

    int mode = WifiAccessPoint;
    QString apSsid;
    QString apPassword;
    QString routerSsid;
    QString routerPassword;
    quint8 dhcp = 1;
    // Dotted addresses, which count when dhcp is 0.
    QString localIp = "192.168.1.252";
    QString subMask = "255.255.255.0";
    QString gateway = "192.168.1.1";

    // Only the card sets the following.
    int version = 0;
    int state = UnknownState;
    /// Whether the module has a TCP server, which programs may be sent through.
    bool tcpServer = false;

    /// What the state means, translated.
    QString statusText() const;
};
