#include "support/FolderDrives.h"

#include <QDir>

FolderDrives::FolderDrives()
{
    replace(this);
}

FolderDrives::~FolderDrives()
{
    replace(nullptr);
}

QString FolderDrives::plugIn(const QString& label, bool removable, qint64 size)
{
    const QString path = m_root.filePath(label);
    QDir().mkpath(path);
    m_drives.insert(path, {path, label, "FAT", size, removable});
    rescan();
    return path;
}

void FolderDrives::pullOut(const QString& path)
{
    m_drives.remove(path);
    rescan();
}

bool FolderDrives::flush(const QString& path)
{
    ++flushes;
    if (whileFlushing)
        whileFlushing();
    return !flushFails && m_drives.contains(path);
}

bool FolderDrives::release(const Drive& drive)
{
    if (!ejectFails)
        pullOut(drive.path);
    return !ejectFails;
}
