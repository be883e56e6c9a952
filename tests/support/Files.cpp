#include "support/Files.h"

#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <csignal>
#include <cstring>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path;
}

FullDisk::FullDisk(qint64 bytesPerFile)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    const rlimit limit{static_cast<rlim_t>(bytesPerFile), m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
}

ReadOnly::ReadOnly(const QString& path)
    : m_path(path)
    , m_previous(QFile::permissions(path))
{
    const auto writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(path, m_previous & ~writable);
}

ReadOnly::~ReadOnly()
{
    QFile::setPermissions(m_path, m_previous);
}

SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : m_folder(QFile::encodeName(folder))
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted =
        mount("smalldisk", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (!m_mounted)
        qWarning("cannot mount a small disk on %s: %s", m_folder.constData(), strerror(errno));
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        umount2(m_folder.constData(), MNT_DETACH);
}

bool SmallDisk::resize(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return m_mounted
           && mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV,
                    options.constData())
                  == 0;
}

qint64 SmallDisk::bytesUsed() const
{
    const QStorageInfo disk(QFile::decodeName(m_folder));
    return disk.bytesTotal() - disk.bytesFree();
}
