// The card's model and version, and its extra values.

#include "link/ops/Support.h"
#include "link/wire/Ipv4.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"

#include <QScopeGuard>

namespace {

struct VersionReply
{
    quint8 cardType;
    quint8 romType;
    quint8 major;
    quint8 minor;
    quint8 build;
};

void storeXData(const QByteArray& records, XData& values)
{
    libLog(LogInfo, "card support XData");
    parseXData(records, values);
}

} // namespace

bool LedScreen::readVersion(CommandCode code, bool broadcast)
{
    m_link.replyReceived = false;
    m_connect.setBroadcast(broadcast);
    const auto endBroadcast = qScopeGuard([this] { m_connect.setBroadcast(false); });

    const auto ask = [this, code] {
        const QByteArray frame = buildFrame({code});
        libLog(LogInfo, QString("******ReadVersion(%1)******").arg(m_connect.getDescription()));
        const OpenTransport transport(*this);
        return transport && exchange(frame, AnyLength);
    };
    const QList<QNetworkAddressEntry> networks = m_connect.broadcastInterfaces();
    bool answered = networks.isEmpty() && ask();
    for (const QNetworkAddressEntry& network : networks) {
        m_connect.close();
        m_connect.setLocalInterface(network);
        if ((answered = ask()))
            break;
    }
    if (!networks.isEmpty() && !answered) {
        m_connect.close();
        m_connect.setLocalIp(LoopbackIp);
    }
    if (!answered)
        return false;

    const std::optional<VersionReply> reply = fromBytes<VersionReply>(getReplyPayload());
    if (!reply) {
        libLog(LogError, "ERROR: in setVersion");
        return failWith(*this, ERROR_CMD_FMT_BAD_LEN);
    }
    CardType card;
    card.setVersion(reply->cardType, reply->romType, reply->major, reply->minor, reply->build);
    setCardType(card);
    libLog(LogInfo, QString("card found: %1").arg(m_cardType.toString()));
    return true;
}

bool LedScreen::cmdReadVersion(bool broadcast)
{
    if (!readVersion(CMD_READ_VERSION, broadcast))
        return false;
    // Older cards have no extra values, which does not make them any less found.
    if (!cmdXRead({XDataFlags, XDataTypes, XDataMinSoftware, XDataUserNumber, XDataDeviceText}))
        m_link.xData.clear();
    return true;
}

bool LedScreen::cmdReadVersionEx(bool broadcast)
{
    if (!readVersion(CMD_READ_VERSION_EX, broadcast))
        return false;
    const QByteArray rest = getReplyPayload().mid(sizeof(VersionReply));
    if (rest.startsWith(Protocol::XDataMark))
        storeXData(rest.mid(1), m_link.xData);
    return true;
}

bool LedScreen::cmdXRead(const QList<int>& keys)
{
    Request request{CMD_XREAD};
    for (const int key : keys)
        request.payload += toBytes(quint16_le(quint16(key)));
    const QByteArray frame = buildFrame(request);

    const OpenTransport transport(*this);
    if (!transport)
        return false;
    if (!exchange(frame, AnyLength)) {
        libLog(LogError, QString("ERROR: XREAD:%1").arg(getErrorText()));
        return false;
    }

    const QByteArray records = getReplyPayload();
    if (records.isEmpty())
        return false;
    storeXData(records, m_link.xData);
    return true;
}

bool LedScreen::cmdXWrite(int key, const QString& value)
{
    return sendCommand({CMD_XWRITE, buildXDataRecord(key, value)});
}

bool LedScreen::unlockDevice(const QString& password)
{
    // Changing the password to itself is the only way to have the card check it.
    const QString field = password + QChar::Null;
    if (!cmdXWrite(XDataLockPassword, field + field))
        return false;
    m_link.lockPassword = password;
    return true;
}

bool LedScreen::isDeviceLocked() const
{
    return getXData(XDataFlags).toInt() & Protocol::DeviceLockedFlag;
}
