#include "platform/drives/SystemDrives.h"

#include "platform/drives/BlockDevice.h"
#include "platform/drives/UDisks.h"

#include <QDBusConnection>
#include <QDir>
#include <QMap>
#include <QSocketNotifier>
#include <QStorageInfo>

namespace {

std::optional<BlockDevice> deviceOf(const QStorageInfo& volume)
{
    return BlockDevice::find(QFile::decodeName(volume.device()));
}

Drive describe(const QStorageInfo& volume, const QString& path, bool removable)
{
    // The kernel's names for these say nothing to most people.
    static const QMap<QString, QString> familiarNames = {
        {"vfat", "FAT"}, {"exfat", "exFAT"}, {"ntfs", "NTFS"}, {"ntfs3", "NTFS"}};
    const QString type = QString::fromLatin1(volume.fileSystemType());
    return {path, volume.name(), familiarNames.value(type, type), volume.bytesTotal(), removable};
}

} // namespace

SystemDrives::SystemDrives()
    : m_mountTable("/proc/self/mounts")
{
    // The kernel flags this file with an exceptional condition at each mount and unmount.
    if (m_mountTable.open(QIODevice::ReadOnly)) {
        m_notifier = std::make_unique<QSocketNotifier>(m_mountTable.handle(), QSocketNotifier::Exception);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &SystemDrives::rescan);
    }
    rescan();
}

SystemDrives::~SystemDrives() = default;

QList<Drive> SystemDrives::all() const
{
    const QStorageInfo home(QDir::homePath());

    // A computer may well run from a USB disk or a memory card, which must never be offered for ejecting.
    QStringList systemDisks;
    // Bind mounts show the system's own file systems again under other folders: /run/netns, containers.
    QList<QByteArray> systemVolumes;
    for (const QStorageInfo& volume : {QStorageInfo::root(), home}) {
        if (const auto device = deviceOf(volume))
            systemDisks.append(device->disk);
        systemVolumes.append(volume.device());
    }

    QMap<QString, Drive> drives;
    if (home.isValid() && home.isReady())
        drives.insert(QDir::homePath(), describe(home, QDir::homePath(), false));

    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const auto device = deviceOf(volume);
        const QFileInfo root(volume.rootPath());
        if (!device || !volume.isReady() || !root.isDir() || volume.isRoot()
            || volume.rootPath() == home.rootPath() || systemVolumes.contains(volume.device())
            || volume.fileSystemType() == "iso9660")
            continue;

        const bool removable = device->removable && !systemDisks.contains(device->disk);
        if (removable || root.isWritable())
            drives.insert(volume.rootPath(), describe(volume, volume.rootPath(), removable));
    }
    return drives.values();
}

bool SystemDrives::release(const Drive& drive)
{
    const auto device = deviceOf(QStorageInfo(drive.path));
    if (!device)
        return false;

    // The disk may be pulled out only when none of its volumes is mounted.
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (const auto other = deviceOf(volume); other && other->disk == device->disk)
            volumes.append(other->name);
    }
    volumes.removeDuplicates();
    return ejectThroughUDisks(QDBusConnection::systemBus(), volumes);
}
