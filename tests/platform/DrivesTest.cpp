#include "platform/drives/BlockDevice.h"
#include "platform/drives/Drives.h"
#include "platform/drives/UDisks.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

namespace {

/// Answers like the system's disk service, on a connection of its own. "sdz9" is busy.
class FakeUDisks : public QDBusVirtualObject
{
public:
    FakeUDisks()
    {
        connect(&m_server, &QDBusServer::newConnection, this, [this](QDBusConnection peer) {
            m_ready = peer.registerVirtualObject("/org/freedesktop/UDisks2", this, QDBusConnection::SubPath);
        });
        m_server.setAnonymousAuthenticationAllowed(true);
    }

    bool eject(const QStringList& volumes)
    {
        const QDBusConnection bus = QDBusConnection::connectToPeer(m_server.address(), "disks");
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_ready; }));

        calls.clear();
        auto result = std::async(std::launch::async, [&] { return ejectThroughUDisks(bus, volumes); });
        while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls << message.member() + ' ' + message.path().section('/', -1);
        const QDBusVariant drive(
            QVariant::fromValue(QDBusObjectPath("/org/freedesktop/UDisks2/drives/stick")));
        if (message.path().endsWith("sdz9"))
            return connection.send(message.createErrorReply("org.freedesktop.UDisks2.Error.DeviceBusy", {}));
        if (message.member() == "Get")
            return connection.send(message.createReply(QVariant::fromValue(drive)));
        return connection.send(message.createReply());
    }

    QStringList calls;

private:
    QDBusServer m_server;
    bool m_ready = false;
};

} // namespace

TEST(Drives, TellsRemovableDisksFromOthers)
{
    const struct
    {
        QString device;
        QString attribute;
        QByteArray value;
        QString expected;
    } cases[] = {
        {"pci/ata1/block/sdw/sdw1", "removable", "0\n", "sdw fixed"},
        {"pci/ata2/block/sdx/sdx1", "removable", "1\n", "sdx removable"},
        {"pci/usb2/2-1/block/sdy/sdy2", "removable", "0\n", "sdy removable"},
        {"pci/usb2/2-2/block/sdz", "removable", "1\n", "sdz removable"},
        {"pci/mmc0/block/mmcblk7/mmcblk7p1", "device/type", "SD\n", "mmcblk7 removable"},
        {"pci/mmc1/block/mmcblk8/mmcblk8p1", "device/type", "MMC\n", "mmcblk8 fixed"},
        {"pci/usb2/2-3/block/sr9", "removable", "1\n", ""},
        {"virtual/block/loop9", "removable", "0\n", ""},
    };
    const QTemporaryDir sysfs;
    QDir().mkpath(sysfs.filePath("class/block"));
    for (const auto& c : cases) {
        const QString folder = sysfs.filePath("devices/" + c.device);
        const QString name = c.device.section('/', -1);
        const bool partition = c.device.section('/', -2, -2) != "block";
        if (partition)
            writeFile(folder + "/partition", "1");
        writeFile(folder + (partition ? "/../" : "/") + c.attribute, c.value);
        QFile::link(folder, sysfs.filePath("class/block/" + name));

        const auto device = BlockDevice::find("/dev/" + name, sysfs.path());
        EXPECT_EQ(device ? device->disk + (device->removable ? " removable" : " fixed") : QString(),
                  c.expected);
    }
    EXPECT_FALSE(BlockDevice::find("server:/sdz", sysfs.path()));
}

TEST(Drives, OffersTheHomeFolderAsAFixedDrive)
{
    Drives& drives = Drives::instance();
    const QList<Drive> fixed = drives.fixed();
    const auto home = std::find_if(fixed.begin(), fixed.end(),
                                   [](const Drive& drive) { return drive.path == QDir::homePath(); });
    ASSERT_NE(home, fixed.end());
    EXPECT_GT(home->size, 0);
    EXPECT_FALSE(drives.eject(home->path));
    EXPECT_FALSE(drives.flush(home->path + "/gone"));
}

TEST(Drives, EjectsOnlyOnceEveryVolumeIsUnmounted)
{
    FakeUDisks service;
    EXPECT_TRUE(service.eject({"sdz1", "dm-0"}));
    EXPECT_EQ(service.calls.join(", "), "Unmount sdz1, Unmount dm_2d0, Get sdz1, Eject stick");

    EXPECT_FALSE(service.eject({"sdz1", "sdz9"}));
    EXPECT_EQ(service.calls.join(", "), "Unmount sdz1, Unmount sdz9");

    QDBusConnection::disconnectFromPeer("disks");
    EXPECT_FALSE(ejectThroughUDisks(QDBusConnection("none"), {"sdz1"}));
}
