#pragma once

// An export is written beside the disk's earlier one, which stays until the new one is whole. The writer
// asks the disk at the two moments that only it knows: once it can count what it is about to write, and once
// all of it has been written.

#include <QString>
#include <QVector>

/// The files and folders that an export is about to write, counted before the first of them. The names count
/// too: a folder holds its entries in blocks of the disk.
struct ExportFiles
{
    QVector<qint64> sizes;
    int folders = 0;
    /// The characters of all the names, of files and folders.
    qint64 nameLength = 0;

    void add(const QString& name, qint64 size)
    {
        sizes.append(size);
        nameLength += name.size();
    }
    void addFolder(const QString& name)
    {
        ++folders;
        nameLength += name.size();
    }
    int names() const { return sizes.size() + folders; }
    ExportFiles& operator+=(const ExportFiles& more)
    {
        sizes += more.sizes;
        folders += more.folders;
        nameLength += more.nameLength;
        return *this;
    }
};

/// What the disk can do for an export.
struct ExportRoom
{
    enum Verdict {
        /// The export is written beside the earlier one, which stays should it fail or be cancelled.
        Beside,
        /// The earlier export has been removed to make room; stopping now would leave the disk without any.
        InPlaceOfEarlier,
        /// Not even the earlier export's room would do: nothing was written or removed, unless the earlier
        /// export began to give way and could not be removed whole.
        TooLittle,
    };

    Verdict verdict = Beside;
    qint64 needed = 0;  ///< bytes that the export takes on this disk
    qint64 offered = 0; ///< bytes free, with the earlier export's own
    /// Part of the earlier export is gone, though the verdict says that nothing was done.
    bool earlierRemoved = false;
};

/// The folder on a disk that an export is written to.
class DiskExport
{
public:
    /// Called once, when the writer knows what it will write and has written nothing yet.
    virtual ExportRoom makeRoom(const ExportFiles& files) = 0;

    /// Puts the whole export in the earlier one's place and waits until it is on the disk. False when it is
    /// not; failureText() then says why.
    virtual bool complete() = 0;
    virtual QString failureText() const = 0;

    /// Removes what was written of an export that failed or was cancelled, leaving the earlier one.
    virtual void discard() = 0;

protected:
    ~DiskExport() = default;
};
