#include "screen/codec/WifiText.h"

#include "model/LibConfig.h"
#include "screen/codec/FieldText.h"

#include <QHash>

namespace {

constexpr char ModeKey[] = "TP";
constexpr char ResetKey[] = "RST";
constexpr char ApPasswordKey[] = "PWD";
constexpr char RouterPasswordKey[] = "RPWD";

/// A name must not be able to end its own value and go on with keys of its choice.
QByteArray escaped(const QString& value)
{
    QByteArray result;
    for (const char byte : value.toUtf8()) {
        if (byte == '&' || byte == '%' || quint8(byte) < ' ')
            result += '%' + QByteArray(1, byte).toHex().toUpper();
        else
            result += byte;
    }
    return result;
}

class WifiWriter
{
public:
    template <typename Field>
    void field(const char* key, const Field& value)
    {
        m_text += key + ('=' + escaped(fieldText(value))) + '&';
    }

    const QByteArray& text() const { return m_text; }

private:
    QByteArray m_text = "?";
};

class WifiReader
{
public:
    explicit WifiReader(const QByteArray& text)
        : m_sound(text.startsWith('?') && text.endsWith('&'))
    {
        for (const QByteArray& pair : text.mid(1, text.size() - 2).split('&')) {
            const int equals = pair.indexOf('=');
            m_sound &= equals > 0;
            m_values[pair.left(equals)] =
                QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1)));
        }
    }

    template <typename Field>
    void field(const char* key, Field& value)
    {
        if (has(key))
            m_sound &= parseField(m_values.value(key), value);
    }

    bool has(const char* key) const { return m_values.contains(key); }
    bool isSound() const { return m_sound; }

private:
    QHash<QByteArray, QString> m_values;
    bool m_sound;
};

template <typename Fields, typename Wifi>
void layOutAccessPoint(Fields& fields, Wifi& wifi)
{
    fields.field("SID", wifi.apSsid);
    fields.field(ApPasswordKey, wifi.apPassword);
}

template <typename Fields, typename Wifi>
void layOutStation(Fields& fields, Wifi& wifi)
{
    fields.field("RSID", wifi.routerSsid);
    fields.field(RouterPasswordKey, wifi.routerPassword);
    fields.field("DHCP", wifi.dhcp);
    fields.field("IP", wifi.localIp);
    fields.field("MASK", wifi.subMask);
    fields.field("GW", wifi.gateway);
}

template <typename Fields, typename Wifi>
void layOutSettings(Fields& fields, Wifi& wifi)
{
    fields.field(ModeKey, wifi.mode);
    layOutAccessPoint(fields, wifi);
    layOutStation(fields, wifi);
}

template <typename Fields, typename Config>
void layOutReply(Fields& fields, Config& config)
{
    layOutSettings(fields, config.wifi);
    fields.field("VER", config.wifi.version);
    fields.field("ST", config.wifi.state);
    int tcpServer = config.wifi.tcpServer;
    fields.field("TSR", tcpServer);
    if constexpr (!std::is_const_v<Config>)
        config.wifi.tcpServer = tcpServer != 0;
    fields.field("ID", config.cardId);
}

QByteArray settingsText(const WifiConfig& wifi)
{
    WifiWriter writer;
    writer.field(ModeKey, wifi.mode);
    if (wifi.mode == WifiAccessPoint)
        layOutAccessPoint(writer, wifi);
    else
        layOutStation(writer, wifi);
    return writer.text();
}

bool isComplete(const WifiConfig& wifi)
{
    if (wifi.mode == WifiAccessPoint)
        return !wifi.apSsid.isEmpty();
    return (wifi.mode == WifiStation || wifi.mode == WifiRemote) && !wifi.routerSsid.isEmpty();
}

bool refuse()
{
    libLog(LogError, "ERROR: the Wi-Fi text is garbled");
    return false;
}

} // namespace

QByteArray buildWifiText(const WifiConfig& wifi)
{
    return isComplete(wifi) ? settingsText(wifi) : QByteArray();
}

QByteArray buildWifiFileText(const WifiConfig& wifi)
{
    if (wifi.mode != WifiAccessPoint)
        return "?RST=1&";
    if (wifi.apSsid.contains('&') || wifi.apPassword.contains('&'))
        return {};
    return QStringLiteral("?TP=1&SID=%1&PWD=%2&").arg(wifi.apSsid, wifi.apPassword).toUtf8();
}

bool parseWifiText(WifiConfig& wifi, const QByteArray& text)
{
    WifiReader reader(text);
    WifiConfig read = wifi;
    layOutSettings(reader, read);
    if (reader.has(ResetKey))
        read.mode = WifiAccessPoint;
    else if (!reader.has(ModeKey) || !isComplete(read))
        return refuse();
    if (!reader.isSound())
        return refuse();
    wifi = read;
    return true;
}

QByteArray buildWifiReply(const CardConfig& config)
{
    WifiWriter writer;
    layOutReply(writer, config);
    return writer.text();
}

bool parseWifiReply(CardConfig& config, const QByteArray& text)
{
    WifiReader reader(text);
    CardConfig read = config;
    layOutReply(reader, read);
    if (!reader.isSound() || !reader.has(ModeKey))
        return refuse();
    config = read;
    return true;
}

QByteArray maskWifiPasswords(const QByteArray& text)
{
    QByteArrayList pairs = text.split('&');
    for (QByteArray& pair : pairs) {
        const QByteArray key = pair.left(pair.indexOf('='));
        if (key.endsWith(ApPasswordKey) || key.endsWith(RouterPasswordKey))
            pair = key + "=***";
    }
    return pairs.join('&');
}
