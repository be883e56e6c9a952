#pragma once

#include <QList>
#include <QObject>
#include <QString>

/// A mounted volume on a local disk.
struct Drive
{
    QString path; ///< the folder through which it is reached; no "/" at its end
    QString label;
    QString fileSystem;
    qint64 size = 0; ///< in bytes
    bool removable = false;
};

/// The drives that the user can export to and read from. Optical discs and network shares are not among them.
class Drives : public QObject
{
    Q_OBJECT

public:
    /// The computer's drives, unless replaced.
    static Drives& instance();

    /// Puts other drives in their place, which stay the caller's; null brings the computer's back.
    static void replace(Drives* drives);

    /// Sorted by path.
    virtual QList<Drive> all() const = 0;
    QList<Drive> removable() const;
    QList<Drive> fixed() const;

    /// Returns when all that was written to the drive has reached it; false when some of it was lost.
    virtual bool flush(const QString& path);

    /// Flushes a removable drive and releases it. True only when it is safe to pull out.
    bool eject(const QString& path);

signals:
    void arrived(const Drive& drive);
    void removed(const Drive& drive);

protected:
    /// Signals how all() differs from the last call.
    void rescan();

    virtual bool release(const Drive& drive) = 0;

private:
    QList<Drive> m_known;
};
