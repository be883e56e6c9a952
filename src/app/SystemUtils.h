#pragma once

// The computer that the program runs on, and addresses in its network.

#include <QString>

/// The system word that the web services know this program by.
QString getOsType();

/// The system's text encoding and this computer's MAC address, by which card data marks where it was made.
/// The computer's name is left out: anyone can read it back from the card.
QString systemCodecName();
QString macAddress();

/// Whether the whole text is a dotted IPv4 address.
bool isValidIp(const QString& text);

/// Blocks the calling thread; no events are processed.
void sleepMs(int milliseconds);
