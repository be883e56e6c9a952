#pragma once

#include "platform/drives/Drives.h"

#include <QMap>
#include <QTemporaryDir>

#include <functional>

/// While one lives, the program's drives are plain folders that the test plugs in and pulls out. Ejecting
/// one takes it off the list and leaves its files.
class FolderDrives : public Drives
{
public:
    FolderDrives();
    ~FolderDrives() override;

    /// Returns the path of the new drive.
    QString plugIn(const QString& label, bool removable = true, qint64 size = qint64(8) << 30);
    void pullOut(const QString& path);

    QList<Drive> all() const override { return m_drives.values(); }
    bool flush(const QString& path) override;

    bool flushFails = false;
    int flushes = 0;
    /// Runs in each flush, as the user's clicks and keys do while a slow disk takes its data.
    std::function<void()> whileFlushing;
    bool ejectFails = false;

protected:
    bool release(const Drive& drive) override;

private:
    QTemporaryDir m_root;
    QMap<QString, Drive> m_drives;
};
