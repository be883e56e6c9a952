#include "link/wire/ConnectParam.h"

#include "link/wire/HostPorts.h"
#include "model/LibConfig.h"

#include <algorithm>

namespace {

constexpr quint8 LinkLocalNet = 169;
constexpr quint8 HomeNet = 192;
constexpr quint8 CompanyNet = 10;

quint8 firstOctet(quint32 address)
{
    return quint8(address >> 24);
}

bool isOutwardIpv4(const QNetworkAddressEntry& entry)
{
    return entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.ip().toIPv4Address() != LoopbackIp;
}

void logFoundAddress(const QString& text)
{
    libLog(LogInfo, QString("find localhost ipv4: %1").arg(text));
}

} // namespace

ConnectParam::ConnectParam(const ConnectParam& other)
    : m_values(other.m_values)
{
}

ConnectParam& ConnectParam::operator=(const ConnectParam& other)
{
    if (this != &other) {
        borrowIoType(IoTypeNone);
        m_values = other.m_values;
    }
    return *this;
}

void ConnectParam::setIoType(int type)
{
    if (type < IoTypeUdp || type > IoTypeSerial) {
        libLogFormat(LogError, "ERROR: the given io_type(%d) is invalid, using default:UDP", type);
        type = IoTypeUdp;
    }
    m_values.ioType = IoType(type);
    if (m_activeType != m_values.ioType)
        borrowIoType(m_values.ioType);
}

void ConnectParam::borrowIoType(IoType type)
{
    m_transport = IoEntity::create(type, *this);
    m_activeType = type;
}

void ConnectParam::setSerial(const QString& portName, int baud)
{
    setPortName(portName);
    setBaud(baud);
}

void ConnectParam::setCardIp(const QString& text)
{
    if (const std::optional<quint32> address = parseIpv4(text))
        m_values.cardIp = *address;
    else
        libLog(LogError, QString("ERROR: the given ip address is invalid: %1.").arg(text));
}

void ConnectParam::setCardAddress(const QString& ip, int port)
{
    setCardIp(ip);
    setPort(port);
}

void ConnectParam::adoptReplySender()
{
    m_values.cardIp = m_values.replySender.value_or(m_values.cardIp);
}

void ConnectParam::setLocalInterface(const QNetworkAddressEntry& entry)
{
    m_values.localIp = entry.ip().toIPv4Address();
    libLog(LogInfo, QString("UDP_SET_localhost:%1").arg(ipv4Text(m_values.localIp)));
}

quint32 ConnectParam::getLocalIp()
{
    if (m_values.localIp == LoopbackIp) {
        const QList<QNetworkAddressEntry> entries = getLocalInterfaces();
        if (entries.isEmpty())
            libLog(LogError, "ERROR: udp bind localhost 127.0.0.1");
        else
            setLocalInterface(entries.first());
    }
    return m_values.localIp;
}

quint32 ConnectParam::getBindIp() const
{
    return m_values.localIp == LoopbackIp ? ipv4(0, 0, 0, 0) : m_values.localIp;
}

QList<QNetworkAddressEntry> ConnectParam::getLocalInterfaces()
{
    QList<QNetworkAddressEntry> usable;
    for (const QNetworkAddressEntry& entry : HostPorts::addressEntries()) {
        if (!isOutwardIpv4(entry))
            continue;
        logFoundAddress(
            QString("%1  %2  %3")
                .arg(entry.ip().toString(), entry.netmask().toString(), entry.broadcast().toString()));
        if (firstOctet(entry.ip().toIPv4Address()) != LinkLocalNet)
            usable += entry;
    }
    return usable;
}

QList<QNetworkAddressEntry> ConnectParam::broadcastInterfaces() const
{
    if (!isBroadcast() || getIoType() != IoTypeUdp || getBindIp() != 0)
        return {};
    return getLocalInterfaces();
}

QList<quint32> ConnectParam::getLocalIpList()
{
    QList<quint32> found;
    for (const QNetworkAddressEntry& entry : HostPorts::addressEntries()) {
        if (isOutwardIpv4(entry)) {
            logFoundAddress(entry.ip().toString());
            found += entry.ip().toIPv4Address();
        }
    }
    if (std::none_of(found.cbegin(), found.cend(), [](quint32 ip) { return firstOctet(ip) == HomeNet; }))
        return found;

    QList<quint32> kept;
    for (const quint32 ip : qAsConst(found)) {
        if (firstOctet(ip) == CompanyNet)
            libLog(LogInfo, QString("ingore localhost ipv4: %1").arg(ipv4Text(ip)));
        else
            kept += ip;
    }
    return kept;
}

QStringList ConnectParam::getSerialPortNames()
{
    return HostPorts::serialPortNames();
}

QString ConnectParam::getDescription() const
{
    return m_transport ? m_transport->getDescription() : QString("Invalid");
}

bool ConnectParam::isOpen() const
{
    return m_transport && m_transport->isOpen();
}

bool ConnectParam::open()
{
    return m_transport && m_transport->open();
}

void ConnectParam::close()
{
    if (m_transport)
        m_transport->close();
}

int ConnectParam::sendData(const QByteArray& data)
{
    return m_transport ? m_transport->sendData(data) : 0;
}

int ConnectParam::recvData(int expectedTotal, const IoEntity::Sieve& sieve)
{
    return m_transport ? m_transport->recvData(expectedTotal, sieve) : 0;
}

void ConnectParam::clearRecv()
{
    if (m_transport)
        m_transport->clearRecv();
}
