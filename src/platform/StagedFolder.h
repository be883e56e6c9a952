#pragma once

// The one way in which the program replaces a folder: the new one is built beside it and takes its place
// only once it is whole, so a run that fails or is given up leaves the earlier folder as it was. Only for
// the instant between two renames does neither lie at the path; the next run puts the earlier one back
// should the process die there.

#include "platform/AtomicFile.h"

#include <QString>

/// A new folder in the making, for the place of \a target. Links on the way are removed, never followed:
/// the folder may lie on a disk from elsewhere.
class StagedFolder
{
public:
    /// Makes room for the new folder beside \a target, clearing what a run that was cut off left there, and
    /// makes sure that it can be made. The folder itself is made by whoever writes the first file into it.
    /// A \a target that is neither a folder nor a link to one is left as it is, and nothing else is touched.
    explicit StagedFolder(QString target);
    /// Removes the new folder unless it has taken the target's place.
    ~StagedFolder();
    /// Removes what was written into the new folder, unless it has taken the target's place.
    void discard();
    Q_DISABLE_COPY_MOVE(StagedFolder)

    /// False when no room could be made; errorText() says why.
    explicit operator bool() const { return m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    /// Whether the target is something other than a folder, which stays.
    bool blocked() const { return m_blocked; }

    /// Where the new folder is built, without a "/" at its end.
    QString path() const { return m_path; }
    /// Where the folder for \a target is built.
    static QString pathFor(const QString& target);

    /// Puts the new folder in the target's place and removes the earlier one. When it fails, the target
    /// stays as it was.
    WriteResult commit();

    /// What the disk offers the new folder now: bytes free for this user, and the size of its blocks.
    qint64 bytesFree() const;
    qint64 blockSize() const;
    /// As the system names it, such as "ext4" or "vfat".
    QByteArray fileSystemType() const;
    /// The bytes that removing the earlier folder would free.
    qint64 bytesOfTarget() const;
    /// Removes the earlier folder now, for the room it takes; commit() then only renames.
    WriteResult giveUpTarget();

private:
    QString m_target;
    QString m_path;
    QString m_error;
    bool m_blocked = false;
    bool m_committed = false;
};
