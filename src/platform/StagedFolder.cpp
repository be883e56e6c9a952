#include "platform/StagedFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

QString earlierPathFor(const QString& target)
{
    return target + QStringLiteral(".old");
}

bool lies(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

/// A link is removed itself, and so are the links inside a folder.
bool remove(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isSymLink() || entry.isFile())
        return QFile::remove(path);
    return !entry.exists() || QDir(path).removeRecursively();
}

/// Renames the entry itself, link or folder; Qt's renames follow links or fall back to copying.
QString rename(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(from), qt_error_string(errno));
}

/// The bytes of the disk that the entry and, for a folder, all below it take; a link counts as itself.
qint64 bytesOnDisk(const QString& path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    qint64 bytes = qint64(status.st_blocks) * 512;
    if (!S_ISDIR(status.st_mode))
        return bytes;
    QDirIterator below(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (below.hasNext())
        bytes += bytesOnDisk(below.next());
    return bytes;
}

QString cannotRemove(const QString& path)
{
    return QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(path));
}

} // namespace

StagedFolder::StagedFolder(QString target)
    : m_target(std::move(target))
    , m_path(pathFor(m_target))
{
    // What else lies there is someone's: no folder of ours takes its place.
    if (lies(m_target) && !QFileInfo(m_target).isDir()) {
        m_blocked = true;
        m_error = QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(m_target));
        return;
    }
    const QString earlier = earlierPathFor(m_target);
    if (!lies(m_target) && lies(earlier))
        m_error = rename(earlier, m_target);
    if (m_error.isEmpty() && !remove(m_path))
        m_error = cannotRemove(m_path);
    // Made only to learn that it can be: until the first file is written, the disk shows nothing new. A disk
    // that has no room for it may have once the earlier folder has given way.
    if (m_error.isEmpty()) {
        const QByteArray path = QFile::encodeName(m_path);
        if (::mkdir(path.constData(), 0777) == 0)
            ::rmdir(path.constData());
        else if (errno != ENOSPC || !lies(m_target))
            m_error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(m_path));
    }
}

StagedFolder::~StagedFolder()
{
    discard();
}

void StagedFolder::discard()
{
    if (!m_committed && !m_blocked)
        remove(m_path);
}

QString StagedFolder::pathFor(const QString& target)
{
    return target + QStringLiteral(".partial");
}

WriteResult StagedFolder::commit()
{
    if (m_blocked)
        return {WriteResult::WriteFailed, m_error};
    const QString earlier = earlierPathFor(m_target);
    if (!remove(earlier))
        return {WriteResult::WriteFailed, cannotRemove(earlier)};
    const bool replacing = lies(m_target);
    if (replacing) {
        if (const QString failure = rename(m_target, earlier); !failure.isEmpty())
            return {WriteResult::WriteFailed, failure};
    }
    if (const QString failure = rename(m_path, m_target); !failure.isEmpty()) {
        if (replacing)
            rename(earlier, m_target);
        return {WriteResult::WriteFailed, failure};
    }
    m_committed = true;
    // What stays of it is cleared by the next run.
    remove(earlier);
    return {};
}

qint64 StagedFolder::bytesFree() const
{
    return QStorageInfo(QFileInfo(m_path).path()).bytesAvailable();
}

qint64 StagedFolder::blockSize() const
{
    return qMax(1, QStorageInfo(QFileInfo(m_path).path()).blockSize());
}

QByteArray StagedFolder::fileSystemType() const
{
    return QStorageInfo(QFileInfo(m_path).path()).fileSystemType();
}

qint64 StagedFolder::bytesOfTarget() const
{
    qint64 bytes = 0;
    for (const QString& path : {m_target, earlierPathFor(m_target)}) {
        if (lies(path))
            bytes += bytesOnDisk(path);
    }
    return bytes;
}

WriteResult StagedFolder::giveUpTarget()
{
    if (m_blocked)
        return {WriteResult::WriteFailed, m_error};
    for (const QString& path : {m_target, earlierPathFor(m_target)}) {
        if (!remove(path))
            return {WriteResult::WriteFailed, cannotRemove(path)};
    }
    return {};
}
