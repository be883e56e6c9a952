#pragma once

// The computer that the program runs on, and addresses in its network.

#include <QString>

/// The system word that the web services know this program by.
QString getOsType();

/// "Windows-" and the computer's name on the network.
QString machineName();

/// The system's code page and MAC address, by which card data marks the computer that sent it. The code page
/// is "Windows-" and the number of the code page that matches the locale's encoding; an encoding that has no
/// such number leaves it at "Windows-".
QString systemCodecName();
QString macAddress();

/// Whether the whole text is a dotted IPv4 address.
bool isValidIp(const QString& text);

/// Blocks the calling thread; no events are processed.
void sleepMs(int milliseconds);
