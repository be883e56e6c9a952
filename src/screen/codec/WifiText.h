#pragma once

// The "?KEY=value&" texts of a card's Wi-Fi module. A reader logs why it refuses a text, returns false and
// changes nothing. The texts hold passwords: mask them before they are logged.

#include "screen/config/CardConfig.h"

#include <QByteArray>

/// The settings of the current mode; empty when the mode has no network name, or is none.
QByteArray buildWifiText(const WifiConfig& wifi);
/// The content of "Wi-Fi.txt" on a USB disk: the access point's settings, or in any other mode a reset.
/// The file knows no escapes, so the result is empty when a value holds "&", which would add keys.
QByteArray buildWifiFileText(const WifiConfig& wifi);
/// Applies settings or a reset, as a card does.
bool parseWifiText(WifiConfig& wifi, const QByteArray& text);

/// All Wi-Fi settings, with the module's version and state and the card's id, as the card reports them.
QByteArray buildWifiReply(const CardConfig& config);
bool parseWifiReply(CardConfig& config, const QByteArray& text);

/// \a text with "***" for each password.
QByteArray maskWifiPasswords(const QByteArray& text);
