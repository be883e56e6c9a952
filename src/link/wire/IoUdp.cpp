#include "link/wire/IoUdp.h"

#include "link/wire/ConnectParam.h"
#include "link/wire/SocketLog.h"
#include "model/LibConfig.h"

#include <QNetworkProxy>
#include <QUdpSocket>

IoUdp::IoUdp(ConnectParam& owner)
    : IoEntity(owner, {"udp", ERROR_IO_SOCKET_INVALID, ERROR_IO_NET_SEND, ERROR_IO_NET_RECV})
{
}

IoUdp::~IoUdp() = default;

QString IoUdp::getDescription() const
{
    const QString target = param().isBroadcast()
                               ? QString("broadcast")
                               : QString("%1,%2").arg(param().getCardIpText()).arg(param().getPort());
    return QString("%1, ID=%2").arg(target).arg(param().getPanelId());
}

bool IoUdp::isOpen() const
{
    return m_socket != nullptr;
}

bool IoUdp::open()
{
    // A socket object never forgets its first error, so each attempt takes a new one.
    const auto bindTo = [this](const QHostAddress& address) {
        m_socket = std::make_unique<QUdpSocket>();
        m_socket->setProxy(QNetworkProxy::NoProxy);
        if (m_socket->bind(address))
            return true;
        libLog(LogWarning, QString("bind failed:%1,%2").arg(m_socket->error()).arg(m_socket->errorString()));
        return false;
    };
    // When the interface has gone since it was chosen, another may still lead to the card.
    if (!bindTo(QHostAddress(param().getBindIp())))
        bindTo(QHostAddress::AnyIPv4);
    return true;
}

void IoUdp::close()
{
    m_socket.reset();
}

void IoUdp::clearRecv()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        if (m_socket->readDatagram(nullptr, 0) < 0)
            break;
    }
}

int IoUdp::write(const QByteArray& data)
{
    const quint32 target = param().isBroadcast() ? BroadcastIp : param().getCardIp();
    const qint64 written =
        m_socket->writeDatagram(cutToBufferSize(data), QHostAddress(target), param().getPort());
    if (written < 0) {
        logSocketFailure(
            *m_socket,
            QString("writeDatagram to(%1,%2)failed:%3,%4").arg(ipv4Text(target)).arg(param().getPort()));
        return -1;
    }
    return int(written);
}

bool IoUdp::read(QByteArray& buffer, int timeoutMs, Sender& sender)
{
    const bool arrived = m_socket->waitForReadyRead(timeoutMs);
    if (!arrived && m_socket->error() == QAbstractSocket::SocketTimeoutError)
        return true;

    char datagram[BufferSize];
    QHostAddress from;
    const qint64 size = arrived ? m_socket->readDatagram(datagram, BufferSize, &from) : -1;
    if (size < 0) {
        logSocketFailure(*m_socket, "ERROR: readDatagram failed: %1,%2");
        return false;
    }

    const quint32 address = from.toIPv4Address();
    if (!param().isBroadcast() && address != param().getCardIp()) {
        libLog(LogWarning,
               QString("the terminal address(%1) is not what we expected.").arg(ipv4Text(address)));
        return true;
    }
    sender = address;
    buffer.append(datagram, int(size));
    return true;
}
