#include "link/Lan.h"

#include "support/Sandbox.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

bool runIp(const QByteArray& commands)
{
    QProcess ip;
    ip.start(QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}),
             {"-batch", "-"});
    ip.write(commands);
    ip.closeWriteChannel();
    return ip.waitForFinished() && ip.exitCode() == 0;
}

} // namespace

Lan::Lan(bool defaultRoute)
{
    QByteArray setUp = "link add lan1 type veth peer name lan2\n"
                       "address add 10.9.2.1/24 dev lan2\n"
                       "address add 10.9.2.7/24 dev lan2\n"
                       "address add 10.9.2.8/24 dev lan2\n"
                       "link set lan1 up\n"
                       "link set lan2 up\n";
    if (defaultRoute)
        setUp += "route add default dev lan2\n";
    // The cards' addresses are this machine's too, but not for the program to search from.
    if (Sandbox::hasPrivateNetwork() && runIp(setUp))
        m_ports.emplace(QList<QNetworkAddressEntry>{addressEntry("10.9.2.1")}, QStringList());
}

Lan::~Lan()
{
    if (m_ports)
        runIp("link delete lan1\n");
}

QNetworkAddressEntry addressEntry(const QString& ip)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ip));
    return entry;
}
