// The spine of every command: one request, one checked reply.

#include "link/ops/Support.h"
#include "link/wire/ReplyCheck.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"

#include <QScopedValueRollback>
#include <QThread>

namespace {

constexpr int RetryPauseMs = 200;
constexpr int SerialTurnaroundMs = 50;

/// Sets the packet ids of a version read well apart from that of the command which follows it.
constexpr int VersionPacketIdOffset = 10;

constexpr int SmallPackageSize = 512;
constexpr int LargePackageSize = 1024;
constexpr int TcpPackageSize = 2048;

} // namespace

quint8 LedScreen::nextPacketId()
{
    m_link.packetId = qMax(quint8(m_link.packetId + 1), quint8(Protocol::AnyPacketId + 1));
    return m_link.packetId;
}

QByteArray LedScreen::buildFrame(const Request& request)
{
    return LedCmd::build(request, quint16(m_connect.getPanelId()), nextPacketId()).getData();
}

bool LedScreen::sendRecv(const QByteArray& data, bool clearFirst, int expectedTotal,
                         const IoEntity::Sieve& sieve)
{
    if (clearFirst)
        m_connect.clearRecv();

    const int written = m_connect.sendData(data);
    if (written < 0) {
        setErrorCode(m_connect.getIoError());
        libLogFormat(LogError, "ERROR: Send data failed, d_ptr->errorCode=0x%X", getErrorCode());
        return false;
    }
    if (written != data.size()) {
        libLogFormat(LogError, "ERROR: Send data failed, send:%d, len:%d", written, data.size());
        return failWith(*this, m_connect.getActiveIoType() == IoTypeSerial ? ERROR_IO_SERIAL_SEND
                                                                           : ERROR_IO_NET_SEND);
    }
    if (expectedTotal == 0)
        return true;

    const int received = m_connect.recvData(expectedTotal, sieve);
    if (received > 0)
        return true;
    setErrorCode(received < 0 ? m_connect.getIoError() : ERROR_IO_RECV_TIMEOUT);
    libLogFormat(LogError, "ERROR: recv data failed, d_ptr->errorCode=0x%X", getErrorCode());
    return false;
}

bool LedScreen::exchange(const QByteArray& frame, int expectedPayload)
{
    m_link.replyReceived = false;
    const ReplyCheck check{expectedPayload, m_link.packetId, m_connect.getPanelId(), m_config.panel.panelId,
                           m_link.sentPids};
    m_link.sentPids.set(m_link.packetId);
    const int expectedTotal = expectedPayload == AnyLength ? AnyLength : expectedPayload + LedCmd::Overhead;

    // A broadcast waits out its time: should a second card answer too, neither may be taken for the right
    // one.
    const IoEntity::Sieve sieve = check.sieve(m_connect.isBroadcast());

    if (!sendRecv(frame, true, expectedTotal, sieve)) {
        ++m_link.sendFailCount;
        libLogFormat(LogError, "recvTotalLength:%d", expectedTotal);
        if (!m_link.searching)
            QThread::msleep(RetryPauseMs);
        if (!m_connect.isOpen())
            return false;
        if (!sendRecv(frame, false, expectedTotal, sieve)) {
            libLog(LogError, "ERROR: try again io failed, return.");
            return false;
        }
    }

    setErrorCode(check.run(LedCmd(m_connect.getRecvBuffer())));
    m_link.replyReceived = isCardVerdict(getErrorCode());
    if (getErrorCode() != ERROR_NONE)
        return false;
    m_connect.adoptReplySender();
    return true;
}

bool LedScreen::sendCommand(const Request& request, int expectedPayload)
{
    const QByteArray frame = buildFrame(request);
    const OpenTransport transport(*this);
    if (!transport)
        return m_link.replyReceived = false;

    if (!m_cardType.isFullColorCard() && !m_cardType.isKind5() && !m_cardType.isKind6()) {
        const QScopedValueRollback packetId(m_link.packetId, quint8(m_link.packetId + VersionPacketIdOffset));
        const bool answered = cmdReadVersion(false);
        if (m_connect.getActiveIoType() == IoTypeSerial)
            QThread::msleep(SerialTurnaroundMs);
        if (!answered)
            return false;
    }
    return exchange(frame, expectedPayload);
}

bool LedScreen::sendShortCommand(CommandCode code, int expectedPayload)
{
    return sendCommand({code}, expectedPayload);
}

QByteArray LedScreen::getReplyPayload() const
{
    return LedCmd(m_connect.getRecvBuffer()).getPayload();
}

int LedScreen::getSendPackageSize() const
{
    int size = SmallPackageSize;
    if (m_connect.getActiveIoType() == IoTypeTcp)
        size = TcpPackageSize;
    else if (m_connect.getActiveIoType() == IoTypeUdp && (m_cardType.isKind5() || m_cardType.isKind6())
             && !m_cardType.isSmallPacketCard())
        size = LargePackageSize;
    libLogFormat(LogError, "getSendPackageSize:%d", size);
    return size;
}
