#include "link/wire/IoTcp.h"

#include "link/wire/ConnectParam.h"
#include "link/wire/SocketLog.h"
#include "model/LibConfig.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

namespace {

constexpr int ConnectTimeoutMs = 3000;

QString withAddress(const char* format, const ConnectParam& param)
{
    return QString(format).arg(param.getCardIpText()).arg(param.getPort());
}

} // namespace

IoTcp::IoTcp(ConnectParam& owner)
    : IoEntity(owner, {"tcp", ERROR_IO_SOCKET_INVALID, ERROR_IO_NET_SEND, ERROR_IO_NET_RECV})
{
}

IoTcp::~IoTcp() = default;

QString IoTcp::getDescription() const
{
    return withAddress("%1,%2, ID=%3", param()).arg(param().getPanelId());
}

bool IoTcp::isOpen() const
{
    return m_socket != nullptr;
}

bool IoTcp::open()
{
    close();
    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(QHostAddress(param().getCardIp()), param().getPort());
    if (!socket->waitForConnected(ConnectTimeoutMs)) {
        logSocketFailure(*socket, withAddress("tcp_connect to(%1:%2) failed:%3,%4", param()));
        setOpenFailed();
        return false;
    }
    libLog(LogInfo, withAddress("tcp_connected to(%1:%2)", param()));
    m_socket = std::move(socket);
    return true;
}

void IoTcp::close()
{
    m_socket.reset();
    m_stalled.clear();
}

void IoTcp::clearRecv()
{
    if (!m_socket)
        return;
    // No event loop moves the system's bytes into the socket object while an operation runs.
    m_socket->waitForReadyRead(0);
    m_socket->skip(m_socket->bytesAvailable());
}

int IoTcp::write(const QByteArray& data)
{
    // Another try at a stalled write goes on where that stopped, or the card would get its start twice.
    const QByteArray stalled = std::exchange(m_stalled, {});
    const bool resumes = !stalled.isEmpty() && stalled == data;
    const auto isConnected = [this] { return m_socket->state() == QAbstractSocket::ConnectedState; };
    if (!isConnected() || (!resumes && m_socket->write(data) < 0)) {
        logSocketFailure(*m_socket, withAddress("sendData to(%1,%2)failed:%3,%4", param()));
        return -1;
    }

    // The system wakes a writer only once much of its buffer is free; flush() also notices a slow drain.
    bool draining = true;
    while (draining && m_socket->bytesToWrite() > 0)
        draining = m_socket->waitForBytesWritten(param().getTimeout()) || m_socket->flush();
    if (!draining || !isConnected()) {
        logSocketFailure(*m_socket, withAddress("sendData to(%1,%2) timeout:%3,%4", param()));
        m_stalled = QByteArray(data.constData(), data.size()); // The caller may not own the bytes for long.
        return -1;
    }
    return data.size();
}

// A connection leads to the card alone, so the sender goes untold.
bool IoTcp::read(QByteArray& buffer, int timeoutMs, Sender& /*sender*/)
{
    if (m_socket->bytesAvailable() > 0 || m_socket->waitForReadyRead(timeoutMs)) {
        buffer += m_socket->read(BufferSize);
        return true;
    }
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return true;
    logSocketFailure(*m_socket, "ERROR: tcp read failed: %1,%2");
    return false;
}
