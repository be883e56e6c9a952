#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QStringList>

/// The ways out of this computer, in the order in which the system lists them.
namespace HostPorts {

QList<QNetworkAddressEntry> addressEntries();
QStringList serialPortNames();

/// While one lives, its lists stand in for the system's, which for instance never name a pseudo-terminal.
class Override
{
public:
    Override(QList<QNetworkAddressEntry> addressEntries, QStringList serialPortNames);
    ~Override();
    Q_DISABLE_COPY_MOVE(Override)

    const QList<QNetworkAddressEntry> addressEntries;
    const QStringList serialPortNames;

private:
    const Override* m_previous;
};

} // namespace HostPorts
