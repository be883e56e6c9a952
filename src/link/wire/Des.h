#pragma once

#include <QByteArray>

enum class DesDirection { Encrypt, Decrypt };

constexpr int DesBlockSize = 8;

/// DES (FIPS 46-3) in ECB mode, except that bits are numbered from the low end of each byte, as the cards'
/// firmware files have it. A key of more than 8 bytes gives two-key triple DES (EDE) with its first 16.
/// Key and data are padded with zeros, the data to whole blocks.
QByteArray desEcbCrypt(const QByteArray& data, const QByteArray& key, DesDirection direction);
