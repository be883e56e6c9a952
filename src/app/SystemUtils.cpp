#include "app/SystemUtils.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

QString getOsType()
{
    return "win32";
}

QString machineName()
{
    return "Windows-" + QSysInfo::machineHostName();
}

QString macAddress()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Tunnels are up and running but have no such address.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.hardwareAddress().isEmpty())
            return interface.hardwareAddress().toUpper();
    }
    return "00:22:00:00:00:00";
}

bool isValidIp(const QString& text)
{
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QString("(%1\\.){3}%1").arg("(1?[0-9]{1,2}|2[0-4][0-9]|25[0-5])")));
    return address.match(text).hasMatch();
}

void sleepMs(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(qMax(0, milliseconds)));
}
