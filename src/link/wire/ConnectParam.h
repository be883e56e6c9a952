#pragma once

#include "link/wire/ErrorCode.h"
#include "link/wire/IoEntity.h"
#include "link/wire/Ipv4.h"

#include <QList>
#include <QNetworkAddressEntry>
#include <QStringList>

#include <memory>
#include <optional>

/// How one screen reaches its card: the kind of transport, its settings, and the transport itself.
/// Addresses are numbers in host byte order.
class ConnectParam
{
public:
    static constexpr quint16 DefaultPort = 5959;
    static constexpr int MinTimeoutMs = 10;
    static constexpr int MaxTimeoutMs = 60000;

    ConnectParam() = default;

    /// A copy has all the values but no transport until setIoType is called on it.
    ConnectParam(const ConnectParam& other);
    ConnectParam& operator=(const ConnectParam& other);

    /// Replaces the transport by a closed one, unless it is of that kind already. An unknown kind gives UDP.
    void setIoType(int type);
    IoType getIoType() const { return m_values.ioType; }

    /// Puts a closed transport of another kind in place until the next setIoType. The setting stays as it
    /// is, since the project may be saved meanwhile: it travels to the card over that very transport.
    void borrowIoType(IoType type);
    /// The kind of the transport that is in place.
    IoType getActiveIoType() const { return m_activeType; }

    void setPanelId(int id) { m_values.panelId = id; }
    int getPanelId() const { return m_values.panelId; }

    void setTimeout(int ms) { m_values.timeoutMs = qBound(MinTimeoutMs, ms, MaxTimeoutMs); }
    int getTimeout() const { return m_values.timeoutMs; }

    void setSerial(const QString& portName, int baud);
    void setPortName(const QString& name) { m_values.portName = name; }
    const QString& getPortName() const { return m_values.portName; }
    void setBaud(int baud) { m_values.baud = baud; }
    int getBaud() const { return m_values.baud; }

    /// A text that is no address is logged and changes nothing.
    void setCardIp(const QString& text);
    void setCardAddress(const QString& ip, int port);
    void setCardIpValue(quint32 ip) { m_values.cardIp = ip; }
    quint32 getCardIp() const { return m_values.cardIp; }
    QString getCardIpText() const { return ipv4Text(m_values.cardIp); }
    void setPort(int port) { m_values.port = quint16(port); }
    quint16 getPort() const { return m_values.port; }

    void setBroadcast(bool broadcast) { m_values.broadcast = broadcast; }
    bool isBroadcast() const { return m_values.broadcast; }

    /// Makes the sender of what the last receive kept the card, when one sender's bytes were all that it kept
    /// (which a broadcast may hear from anyone). Call it once those bytes have proved to be a sound reply.
    void adoptReplySender();

    void setLocalIp(quint32 ip) { m_values.localIp = ip; }
    void setLocalInterface(const QNetworkAddressEntry& entry);

    /// This computer's address; when none has been chosen yet, that of the first usable interface.
    quint32 getLocalIp();

    /// What a UDP socket binds to: the chosen address, or any, as loopback would not reach a network.
    quint32 getBindIp() const;

    /// The IPv4 interfaces on which a search can find a card.
    static QList<QNetworkAddressEntry> getLocalInterfaces();

    /// The interfaces from which a UDP broadcast must go out one by one: all of them when no address of
    /// ours is chosen, since a broadcast from none needs a default route (which a computer cabled straight
    /// to its sign often lacks) and then leaves by that route alone. Empty when the chosen one serves.
    QList<QNetworkAddressEntry> broadcastInterfaces() const;

    /// This computer's IPv4 addresses; beside one of 192.x.x.x, those of 10.x.x.x are left out.
    static QList<quint32> getLocalIpList();

    static QStringList getSerialPortNames();

    // These go to the transport (see IoEntity), and do nothing without one.
    QString getDescription() const;
    bool isOpen() const;
    bool open();
    void close();
    int sendData(const QByteArray& data);
    int recvData(int expectedTotal, const IoEntity::Sieve& sieve = {});
    void clearRecv();

    const QByteArray& getRecvBuffer() const { return m_values.recvBuffer; }

    /// The transport's last failure, however long ago.
    ErrorCode getIoError() const { return m_values.ioError; }

private:
    friend class IoEntity;

    struct Values
    {
        int panelId = 1;
        IoType ioType = IoTypeNone;
        int timeoutMs = 1000;
        int baud = 57600;
        QString portName = "COM1";
        quint16 port = DefaultPort;
        quint32 cardIp = ipv4(192, 168, 1, 252);
        bool broadcast = false;
        quint32 localIp = LoopbackIp;
        QByteArray recvBuffer;
        std::optional<quint32> replySender;
        ErrorCode ioError = ERROR_NONE;
    };

    Values m_values;
    std::unique_ptr<IoEntity> m_transport;
    IoType m_activeType = IoTypeNone;
};
