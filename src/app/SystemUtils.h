#pragma once

// The computer that the program runs on, and addresses in its network.

#include <QString>

/// The system word that the web services know this program by.
QString getOsType();

/// Name and MAC address by which card data marks the computer that sent it.
QString machineName();
QString macAddress();

/// Whether the whole text is a dotted IPv4 address.
bool isValidIp(const QString& text);

/// Blocks the calling thread; no events are processed.
void sleepMs(int milliseconds);
