#include "mainwin/usb/UsbExport.h"

#include "app/Log.h"
#include "platform/drives/Drives.h"

#include <QDir>
#include <QFileInfo>

namespace {

qint64 blocksFor(qint64 bytes, qint64 unit)
{
    return (bytes + unit - 1) / unit;
}

/// How a file system keeps a file's blocks, as far as the room that it takes goes.
enum class Layout {
    /// Each block is found through the file's inode: twelve directly, the rest through blocks of pointers.
    BlockMap,
    /// Runs of blocks, four of them in the inode.
    Extents,
    /// Memory pages, and nothing for folders or names.
    Pages,
    /// Clusters chained in a table that is made with the file system, and folders of 32-byte entries.
    Clusters,
};

Layout layoutOf(const QByteArray& fileSystem)
{
    if (fileSystem == "tmpfs" || fileSystem == "ramfs")
        return Layout::Pages;
    if (fileSystem == "ext4")
        return Layout::Extents;
    if (fileSystem == "vfat" || fileSystem == "msdos" || fileSystem == "exfat")
        return Layout::Clusters;
    // ext2 and ext3, and those that are not known: none keeps more beside a file's data.
    return Layout::BlockMap;
}

/// The blocks of pointers of a file of \a blocks on a disk of \a blockSize, past the twelve that its inode
/// holds.
qint64 mapBlocks(qint64 blocks, qint64 blockSize)
{
    constexpr qint64 InInode = 12;
    const qint64 perBlock = blockSize / 4;
    qint64 rest = blocks - InInode;
    if (rest <= 0)
        return 0;
    qint64 map = 1;
    rest -= perBlock;
    if (rest <= 0)
        return map;
    const qint64 doubly = qMin(rest, perBlock * perBlock);
    map += 1 + blocksFor(doubly, perBlock);
    rest -= doubly;
    if (rest > 0)
        map += 1 + blocksFor(rest, perBlock * perBlock) + blocksFor(rest, perBlock);
    return map;
}

/// The blocks of a file's extent tree, needed only once its runs do not fit in the inode. A file is written
/// in one go, so its runs are as long as they can be.
qint64 extentBlocks(qint64 blocks, qint64 blockSize)
{
    constexpr qint64 BlocksPerExtent = 32768;
    constexpr qint64 InInode = 4;
    constexpr qint64 ExtentBytes = 12;
    const qint64 extents = blocksFor(blocks, BlocksPerExtent);
    return extents <= InInode ? 0 : blocksFor(extents, blockSize / ExtentBytes - 1);
}

/// The bytes of folder entries: each name, the two of each folder for itself and its parent, and a name each
/// folder holds for a moment, while a file is written under it.
qint64 entryBytes(const ExportFiles& files, Layout layout)
{
    constexpr qint64 WhileWritten = 1;
    const qint64 folders = files.folders;
    const qint64 names = files.names() + folders * WhileWritten;
    // The moment's name is the file's own and a few characters more.
    const qint64 nameLength = files.nameLength + folders * WhileWritten * 32;
    if (layout == Layout::Clusters) {
        // One entry of 32 bytes for the short name, and one per 13 characters of the long one.
        constexpr qint64 Entry = 32;
        return names * 2 * Entry + blocksFor(nameLength, 13) * Entry + folders * 2 * Entry;
    }
    // 8 bytes and the name, rounded to 4; an entry never spans two blocks, and a folder of more than one
    // block gets one of its own for the index: half again.
    const qint64 bytes = names * (8 + 3) + nameLength + folders * 2 * 12;
    return bytes * 3 / 2;
}

} // namespace

UsbExport::UsbExport(QString drive, std::optional<QByteArray> wifiText)
    : m_drive(std::move(drive))
    , m_folder(QDir(m_drive).filePath(FolderName))
    , m_wifiText(std::move(wifiText))
{
}

qint64 UsbExport::bytesNeeded(const ExportFiles& files, const QByteArray& fileSystem, qint64 blockSize)
{
    const Layout layout = layoutOf(fileSystem);
    qint64 blocks = 0;
    for (const qint64 size : files.sizes) {
        const qint64 data = blocksFor(size, blockSize);
        blocks += data;
        if (layout == Layout::BlockMap)
            blocks += mapBlocks(data, blockSize);
        else if (layout == Layout::Extents)
            blocks += extentBlocks(data, blockSize);
    }
    if (layout != Layout::Pages) {
        // Each folder has a block at least, and no more than one that is not full.
        blocks += files.folders + entryBytes(files, layout) / blockSize;
    }
    return blocks * blockSize;
}

ExportRoom UsbExport::makeRoom(const ExportFiles& files)
{
    ExportFiles all = files;
    all.addFolder(QFileInfo(m_folder.path()).fileName()); // the export's own
    if (m_wifiText)
        all.add("Wi-Fi.txt", m_wifiText->size());

    ExportRoom room;
    room.needed = bytesNeeded(all, m_folder.fileSystemType(), m_folder.blockSize());
    // The writer makes the new folders only once there is room for them: they are counted in what is needed.
    const qint64 free = m_folder.bytesFree();
    room.offered = free;
    if (room.needed <= free)
        return room;

    const qint64 earlier = m_folder.bytesOfTarget();
    room.offered = free + earlier;
    logFormat(LogInfo, "the export needs %lld bytes, %lld are free and %lld with the earlier export's",
              room.needed, free, room.offered);
    if (room.needed > room.offered) {
        room.verdict = ExportRoom::TooLittle;
        return room;
    }
    if (const WriteResult removed = m_folder.giveUpTarget(); !removed) {
        logFormatStr(LogError, "ERROR: cannot remove the earlier export: %s", removed.errorText);
        room.verdict = ExportRoom::TooLittle;
        room.offered = free;
        room.earlierRemoved = m_folder.bytesOfTarget() < earlier;
        return room;
    }
    logText(LogInfo, "the earlier export was removed to make room for the new one.");
    room.verdict = ExportRoom::InPlaceOfEarlier;
    return room;
}

bool UsbExport::complete()
{
    // The card does without the file, as it does without the others beside its data.
    if (m_wifiText) {
        if (const WriteResult written = writeFileAtomically(folder() + "Wi-Fi.txt", *m_wifiText); !written)
            logFormatStr(LogWarning, "ERROR: cannot write Wi-Fi.txt: %s", written.errorText);
    }
    if (const WriteResult placed = m_folder.commit(); !placed) {
        m_failure = placed.errorText;
        return false;
    }
    if (!Drives::instance().flush(m_drive)) {
        m_flushFailed = true;
        m_failure = QStringLiteral("not all of it reached %1").arg(QDir::toNativeSeparators(m_drive));
        return false;
    }
    return true;
}
