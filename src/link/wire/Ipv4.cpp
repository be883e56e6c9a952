#include "link/wire/Ipv4.h"

#include <QHostAddress>
#include <QRegularExpression>

std::optional<quint32> parseIpv4(const QString& text)
{
    static const QRegularExpression dotted(R"(^\s*(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\s*$)");
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    quint32 address = 0;
    for (int i = 1; i <= 4; ++i) {
        const uint octet = match.capturedRef(i).toUInt();
        if (octet > 255)
            return std::nullopt;
        address = address << 8 | octet;
    }
    return address;
}

QString ipv4Text(quint32 address)
{
    return QHostAddress(address).toString();
}
