#pragma once

#include "platform/drives/Drives.h"

#include <QFile>

#include <memory>

class QSocketNotifier;

/// The computer's own drives. A fixed disk is listed only where the user may write: the one that holds the
/// home folder is reached through that folder, any other through its mount point.
class SystemDrives : public Drives
{
    Q_OBJECT

public:
    SystemDrives();
    ~SystemDrives() override;

    QList<Drive> all() const override;

protected:
    bool release(const Drive& drive) override;

private:
    QFile m_mountTable;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
