#pragma once

// Firmware files (*.qzbin): a head and the code, encrypted under the update password.

#include <QByteArray>
#include <QString>

#include <optional>

struct FirmwareVersion
{
    quint8 major = 0;
    quint8 minor = 0;
    quint8 build = 0;

    QString toString() const { return QString("%1.%2.%3").arg(major).arg(minor).arg(build); }
};

struct FirmwareInfo
{
    quint8 cardType = 0;
    quint8 romType = 0;
    FirmwareVersion version;
    quint32 validUntil = 0; ///< seconds since 1970 UTC
};

/// The key constant that files are packed with unless another is named.
QByteArray defaultFirmwareKey();

/// A decrypted firmware file, which leaves nothing of itself in memory.
class FirmwareFile
{
public:
    static constexpr int KeySize = 16;

    /// The content of a file that carries \a code. Cards of the folder-tree family need \a withPayloadHead.
    static QByteArray pack(const FirmwareInfo& info, const QByteArray& code, bool withPayloadHead,
                           const QString& password, const QByteArray& keyConstant);

    FirmwareFile(const QByteArray& content, const QString& password, const QByteArray& keyConstant);
    ~FirmwareFile();
    Q_DISABLE_COPY_MOVE(FirmwareFile)

    /// Nothing when the password or the key is wrong, or the content is no firmware file.
    std::optional<FirmwareInfo> info() const;

    /// What most cards are sent: all of the file, opening with its length.
    const QByteArray& data() const { return m_data; }

    /// What the folder-tree family is sent, valid as long as this object; nothing when its length is wrong.
    std::optional<QByteArray> payload() const;

    /// XORs all of data() with \a mask, which leaves the head unreadable.
    void scramble(quint8 mask);

private:
    QByteArray m_data;
};
