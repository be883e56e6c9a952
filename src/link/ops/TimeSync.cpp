// The automatic time sync. It goes by UDP however the screen is connected, so it has a
// connection of its own.

#include "link/ops/Support.h"
#include "link/wire/ReplyCheck.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"

#include <QDeadlineTimer>

namespace {

constexpr int ReplyTimeoutMs = 1000;

bool awaitConsent(ConnectParam& connection, const ReplyCheck& check)
{
    const IoEntity::Sieve isOneDatagram{[](const QByteArray& received, bool) { return !received.isEmpty(); },
                                        {}};
    for (const QDeadlineTimer deadline(ReplyTimeoutMs); !deadline.hasExpired();) {
        connection.setTimeout(int(deadline.remainingTime()));
        const int received = connection.recvData(AnyLength, isOneDatagram);
        if (received < 0)
            return false;
        if (received == 0)
            continue;

        const LedCmd reply(connection.getRecvBuffer());
        libLog(LogInfo, QString("Auto Sync Time:recieve host:%1, PanelId:%2")
                            .arg(connection.getCardIpText())
                            .arg(reply.getHead().panelId));
        if (check.run(reply) == ERROR_NONE)
            return true;
    }
    libLog(LogInfo, "udp recv timeout");
    return false;
}

} // namespace

bool LedScreen::autoSyncTime(int panelId, bool broadcast)
{
    ConnectParam connection;
    connection.setIoType(IoTypeUdp);
    connection.setCardIpValue(m_connect.getCardIp());
    connection.setPort(m_connect.getPort());
    connection.setBroadcast(broadcast);

    Request request = syncTimeRequest();
    if (m_cardType.isRkxx()) {
        const ConfigXml xml = buildConfigXml(TimeGroup);
        request = {CMD_UPDATE_PARAM, pieceHead(1, 1) + xml.text, xml.writtenMask};
    }

    const quint8 pid = nextPacketId();
    const LedCmd frame = LedCmd::build(request, broadcast ? Protocol::AnyPanelId : quint16(panelId), pid);
    const auto send = [&] {
        connection.open();
        const int written = connection.sendData(frame.getData());
        libLogFormat(LogInfo, m_cardType.isRkxx() ? "VDO auto send length:%d" : "auto send length:%d",
                     written);
        return written == frame.getLength();
    };
    // A broadcast goes out on every network; nothing answers it.
    const QList<QNetworkAddressEntry> networks = connection.broadcastInterfaces();
    bool sent = networks.isEmpty() && send();
    for (const QNetworkAddressEntry& network : networks) {
        connection.close();
        connection.setLocalInterface(network);
        sent = send() || sent;
    }
    if (!sent)
        return false;
    return broadcast || awaitConsent(connection, {AnyLength, pid, panelId, m_config.panel.panelId});
}
