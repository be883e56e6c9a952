#include "mainwin/usb/UsbExport.h"

#include "app/Log.h"
#include "platform/drives/Drives.h"

#include <QDir>

namespace {

/// A file system keeps a block of its own for about this many blocks of a file, at most.
constexpr qint64 BlocksPerMapBlock = 256;
/// What a name takes in its folder, its long form and a temporary name while it is written included.
constexpr qint64 BytesPerName = 128;

qint64 roundUp(qint64 bytes, qint64 unit)
{
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

UsbExport::UsbExport(QString drive, std::optional<QByteArray> wifiText)
    : m_drive(std::move(drive))
    , m_folder(QDir(m_drive).filePath("LUMETRA"))
    , m_wifiText(std::move(wifiText))
{
}

qint64 UsbExport::bytesNeeded(const ExportFiles& files, qint64 blockSize)
{
    qint64 bytes = 0;
    for (const qint64 size : files.sizes) {
        const qint64 blocks = roundUp(size, blockSize) / blockSize;
        bytes += (blocks + (blocks + BlocksPerMapBlock - 1) / BlocksPerMapBlock) * blockSize;
    }
    const qint64 names = files.sizes.size() + files.folders;
    return bytes + files.folders * blockSize + roundUp(names * BytesPerName, blockSize);
}

ExportRoom UsbExport::makeRoom(const ExportFiles& files)
{
    ExportFiles all = files;
    ++all.folders; // the export's own
    if (m_wifiText)
        all.add(m_wifiText->size());

    ExportRoom room;
    room.needed = bytesNeeded(all, m_folder.blockSize());
    const qint64 free = m_folder.bytesFree();
    room.offered = free;
    if (room.needed <= free)
        return room;

    room.offered = free + m_folder.bytesOfTarget();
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
