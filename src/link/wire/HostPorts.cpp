#include "link/wire/HostPorts.h"

#include <QNetworkInterface>
#include <QSerialPortInfo>

#include <utility>

namespace HostPorts {

namespace {

const Override* currentOverride = nullptr;

} // namespace

QList<QNetworkAddressEntry> addressEntries()
{
    if (currentOverride)
        return currentOverride->addressEntries;

    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& device : QNetworkInterface::allInterfaces())
        entries += device.addressEntries();
    return entries;
}

QStringList serialPortNames()
{
    if (currentOverride)
        return currentOverride->serialPortNames;

    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names += port.portName();
    return names;
}

Override::Override(QList<QNetworkAddressEntry> addressEntries, QStringList serialPortNames)
    : addressEntries(std::move(addressEntries))
    , serialPortNames(std::move(serialPortNames))
    , m_previous(std::exchange(currentOverride, this))
{
}

Override::~Override()
{
    currentOverride = m_previous;
}

} // namespace HostPorts
