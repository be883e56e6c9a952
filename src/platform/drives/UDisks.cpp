#include "platform/drives/UDisks.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {

/// Unmounting waits until a slow stick has taken everything.
constexpr int TimeoutMs = 120'000;

QString blockObject(const QString& name)
{
    // The service writes whatever an object path may not hold as "_" and two hexadecimal digits.
    QString path = "/org/freedesktop/UDisks2/block_devices/";
    for (const QChar c : name)
        path += c.isLetterOrNumber() || c == '_' ? QString(c) : QString::asprintf("_%02x", c.unicode());
    return path;
}

QDBusMessage call(const QDBusConnection& bus, const QString& object, const QString& interface,
                  const QString& method, const QVariantList& arguments = {QVariantMap()})
{
    QDBusMessage message =
        QDBusMessage::createMethodCall("org.freedesktop.UDisks2", object, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, TimeoutMs);
}

} // namespace

bool ejectThroughUDisks(const QDBusConnection& bus, const QStringList& volumes)
{
    if (volumes.isEmpty())
        return false;

    for (const QString& volume : volumes) {
        const QDBusMessage reply =
            call(bus, blockObject(volume), "org.freedesktop.UDisks2.Filesystem", "Unmount");
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
    }

    const QDBusReply<QVariant> drive =
        call(bus, blockObject(volumes.first()), "org.freedesktop.DBus.Properties", "Get",
             {"org.freedesktop.UDisks2.Block", "Drive"});
    if (drive.isValid())
        call(bus, drive.value().value<QDBusObjectPath>().path(), "org.freedesktop.UDisks2.Drive", "Eject");
    return true;
}
