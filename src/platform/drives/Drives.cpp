#include "platform/drives/Drives.h"

#include "platform/drives/SystemDrives.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

Drives* replacement = nullptr;

QList<Drive> filtered(QList<Drive> drives, bool removable)
{
    const auto isOther = [removable](const Drive& drive) { return drive.removable != removable; };
    drives.erase(std::remove_if(drives.begin(), drives.end(), isOther), drives.end());
    return drives;
}

const Drive* findDrive(const QList<Drive>& drives, const QString& path)
{
    const auto found =
        std::find_if(drives.begin(), drives.end(), [&](const Drive& drive) { return drive.path == path; });
    return found == drives.end() ? nullptr : &*found;
}

} // namespace

Drives& Drives::instance()
{
    if (replacement)
        return *replacement;

    static QPointer<Drives> system;
    if (!system) {
        system = new SystemDrives;
        system->setParent(QCoreApplication::instance());
    }
    return *system;
}

void Drives::replace(Drives* drives)
{
    replacement = drives;
}

QList<Drive> Drives::removable() const
{
    return filtered(all(), true);
}

QList<Drive> Drives::fixed() const
{
    return filtered(all(), false);
}

bool Drives::flush(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool flushed = ::syncfs(folder) == 0;
    ::close(folder);
    return flushed;
}

bool Drives::eject(const QString& path)
{
    const QList<Drive> drives = removable();
    const Drive* drive = findDrive(drives, path);
    return drive && flush(path) && release(*drive);
}

void Drives::rescan()
{
    const QList<Drive> now = all();
    const QList<Drive> before = std::exchange(m_known, now);
    for (const Drive& drive : before) {
        if (!findDrive(now, drive.path))
            emit removed(drive);
    }
    for (const Drive& drive : now) {
        if (!findDrive(before, drive.path))
            emit arrived(drive);
    }
}
