#pragma once

// IPv4 addresses between dotted text and numbers in host byte order.

#include <QString>

#include <optional>

/// Four decimal numbers of 0 to 255. Unlike QHostAddress, it does not read "010" as octal.
std::optional<quint32> parseIpv4(const QString& text);

QString ipv4Text(quint32 address);

constexpr quint32 ipv4(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | d;
}

constexpr quint32 LoopbackIp = ipv4(127, 0, 0, 1);
constexpr quint32 BroadcastIp = ipv4(255, 255, 255, 255);
