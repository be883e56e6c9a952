#include "screen/codec/FieldText.h"

#include "link/wire/Ipv4.h"

QString fieldText(const QString& text)
{
    return text;
}

bool parseField(const QString& text, QString& field)
{
    field = text;
    return true;
}

QString fieldText(double number)
{
    return QString::number(number);
}

bool parseField(const QString& text, double& field)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !isSoundReal(number))
        return false;
    field = number;
    return true;
}

QString fieldText(Ipv4Address address)
{
    return ipv4Text(address.value);
}

bool parseField(const QString& text, Ipv4Address& field)
{
    const std::optional<quint32> address = parseIpv4(text);
    field.value = address.value_or(field.value);
    return address.has_value();
}

QString fieldText(const MacAddress& address)
{
    const QByteArray bytes(reinterpret_cast<const char*>(address.bytes.data()), int(address.bytes.size()));
    return QString::fromLatin1(bytes.toHex(':'));
}

bool parseField(const QString& text, MacAddress& field)
{
    MacAddress address;
    const QStringList parts = text.split(':');
    if (parts.size() != int(address.bytes.size()))
        return false;
    for (int index = 0; index < parts.size(); ++index) {
        if (!parseField(parts[index], address.bytes[index], 16))
            return false;
    }
    field = address;
    return true;
}
