#pragma once

#include <QString>

#include <optional>

/// What the kernel tells of a disk or one of its partitions.
struct BlockDevice
{
    QString name; ///< "sdb1"
    QString disk; ///< the name of the whole disk, "sdb"
    bool removable = false;

    /// Nothing for what is no disk: a network share, a file system in memory, a disk image, an optical drive.
    static std::optional<BlockDevice> find(const QString& devicePath, const QString& sysfs = "/sys");
};
