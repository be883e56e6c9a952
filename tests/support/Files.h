#pragma once

// Files for tests, and the ways in which writing them goes wrong.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <sys/resource.h>

/// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

/// Writes the file, and its folder if need be; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& content);

/// While one lives, no file can grow beyond the given size.
class FullDisk
{
public:
    explicit FullDisk(qint64 bytesPerFile);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_previous{};
};

/// While one lives, the file or folder cannot be written.
class ReadOnly
{
public:
    explicit ReadOnly(const QString& path);
    ~ReadOnly();
    Q_DISABLE_COPY_MOVE(ReadOnly)

private:
    QString m_path;
    QFileDevice::Permissions m_previous;
};

/// While one lives, a file system of its own that holds \a bytes lies on \a folder, which must be empty.
/// Where Sandbox::hasPrivateMounts() is false, none can be mounted.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    explicit operator bool() const { return m_mounted; }

    /// Gives the disk another size, which must hold what it holds.
    bool resize(qint64 bytes);
    /// Bytes of the disk that hold files.
    qint64 bytesUsed() const;

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
