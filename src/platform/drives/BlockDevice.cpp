#include "platform/drives/BlockDevice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray attribute(const QDir& device, const QString& name)
{
    QFile file(device.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

std::optional<BlockDevice> BlockDevice::find(const QString& devicePath, const QString& sysfs)
{
    if (!devicePath.startsWith("/dev/"))
        return std::nullopt;

    // Names below /dev/mapper and /dev/disk are links to the kernel's own.
    const QFileInfo node(devicePath);
    const QString name = QFileInfo(node.exists() ? node.canonicalFilePath() : devicePath).fileName();
    const QString folder = QFileInfo(sysfs + "/class/block/" + name).canonicalFilePath();
    static const QRegularExpression noDisk("^(loop|sr|z?ram)\\d");
    if (folder.isEmpty() || name.contains(noDisk))
        return std::nullopt;

    QDir disk(folder);
    if (disk.exists("partition"))
        disk.cdUp();

    // Many USB disks and all built-in card readers deny being removable.
    static const QRegularExpression usbBus("/usb\\d+/");
    const bool removable = attribute(disk, "removable") == "1" || folder.contains(usbBus)
                           || attribute(disk, "device/type") == "SD";
    return BlockDevice{name, disk.dirName(), removable};
}
