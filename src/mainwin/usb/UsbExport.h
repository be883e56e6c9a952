#pragma once

#include "platform/StagedFolder.h"
#include "screen/compiler/DiskExport.h"

#include <QByteArray>

#include <optional>

/// The folder "LUMETRA" of one drive, as an export writes it: beside the earlier export while there is room,
/// in its place once the earlier one had to give way, and on the disk before the user is told that it is.
class UsbExport final : public DiskExport
{
public:
    /// The folder of the drive's root that the card reads.
    static constexpr char FolderName[] = "LUMETRA";

    /// \a wifiText is what "Wi-Fi.txt" is to hold; without it the new export has no such file.
    UsbExport(QString drive, std::optional<QByteArray> wifiText);
    Q_DISABLE_COPY_MOVE(UsbExport)

    /// False when no room could be made for the new folder; failureText() says why.
    explicit operator bool() const { return bool(m_folder); }

    /// Whether something other than a folder lies where the export goes; it stays, and nothing is written.
    bool blocked() const { return m_folder.blocked(); }

    /// Where the export is written, with a "/" at its end.
    QString folder() const { return m_folder.path() + '/'; }

    ExportRoom makeRoom(const ExportFiles& files) override;
    bool complete() override;
    QString failureText() const override { return m_failure.isEmpty() ? m_folder.errorText() : m_failure; }
    void discard() override { m_folder.discard(); }

    /// Whether the export was put in place but could not be seen to reach the disk.
    bool flushFailed() const { return m_flushFailed; }

    /// What \a files take on a disk of \a fileSystem (as the system names it) with blocks or clusters of
    /// \a blockSize: as the file system allocates, rounded up where it cannot be known beforehand.
    static qint64 bytesNeeded(const ExportFiles& files, const QByteArray& fileSystem, qint64 blockSize);

private:
    QString m_drive;
    StagedFolder m_folder;
    std::optional<QByteArray> m_wifiText;
    QString m_failure;
    bool m_flushFailed = false;
};
