#include "link/wire/FirmwareFile.h"

#include "link/wire/Des.h"
#include "link/wire/Packed.h"
#include "link/wire/Protocol.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cstddef>

namespace {

struct Head
{
    quint32_le length; ///< filled in by whoever decrypts the file
    std::array<quint8, 45> filler1;
    std::array<char, 15> marker;
    quint8 cardType;
    quint8 romType;
    FirmwareVersion version;
    std::array<quint8, 11> filler2;
    quint32_le validUntil;
    std::array<quint8, 44> filler3;
};
static_assert(offsetof(Head, marker) == 49 && offsetof(Head, validUntil) == 80 && sizeof(Head) == 128);

struct PayloadHead
{
    std::array<quint8, 4> length; ///< of the payload, this head included
    quint8 key;

    /// Is its own inverse.
    void scrambleLength()
    {
        for (std::size_t i = 0; i < length.size(); ++i) {
            length[i] ^= quint8(i % 2 ? key + i + Protocol::FirmwareLengthOddAddend
                                      : key * (i + Protocol::FirmwareLengthEvenAddend));
        }
    }
};

QByteArray desKey(const QString& password, const QByteArray& keyConstant)
{
    QByteArray key = QCryptographicHash::hash(password.toLocal8Bit(), QCryptographicHash::Md5);
    for (int i = 0; i < qMin(key.size(), keyConstant.size()); ++i)
        key[i] = char(key.at(i) ^ keyConstant.at(i));
    return key;
}

quint8 randomByte()
{
    return quint8(QRandomGenerator::global()->generate());
}

} // namespace

QByteArray defaultFirmwareKey()
{
    return QByteArray::fromHex(Protocol::DefaultFirmwareKeyHex);
}

QByteArray FirmwareFile::pack(const FirmwareInfo& info, const QByteArray& code, bool withPayloadHead,
                              const QString& password, const QByteArray& keyConstant)
{
    Head head{};
    head.marker = Protocol::FirmwareMarker;
    head.cardType = info.cardType;
    head.romType = info.romType;
    head.version = info.version;
    head.validUntil = info.validUntil;
    // Blocks of zeros would show in the encrypted file.
    std::generate(head.filler1.begin(), head.filler1.end(), randomByte);
    std::generate(head.filler2.begin(), head.filler2.end(), randomByte);
    std::generate(head.filler3.begin(), head.filler3.end(), randomByte);

    QByteArray plain = toBytes(head);
    if (withPayloadHead) {
        PayloadHead payloadHead{{}, randomByte()};
        qToLittleEndian(quint32(sizeof payloadHead + code.size()), payloadHead.length.data());
        payloadHead.scrambleLength();
        plain += toBytes(payloadHead);
    }
    return desEcbCrypt(plain + code, desKey(password, keyConstant), DesDirection::Encrypt);
}

FirmwareFile::FirmwareFile(const QByteArray& content, const QString& password, const QByteArray& keyConstant)
    : m_data(desEcbCrypt(content, desKey(password, keyConstant), DesDirection::Decrypt))
{
    if (m_data.size() >= int(sizeof(Head)))
        qToLittleEndian(quint32(m_data.size()), m_data.data() + offsetof(Head, length));
}

FirmwareFile::~FirmwareFile()
{
    m_data.fill('\0');
}

std::optional<FirmwareInfo> FirmwareFile::info() const
{
    const std::optional<Head> head = fromBytes<Head>(m_data);
    if (!head || head->marker != Protocol::FirmwareMarker)
        return std::nullopt;
    return FirmwareInfo{head->cardType, head->romType, head->version, head->validUntil};
}

std::optional<QByteArray> FirmwareFile::payload() const
{
    std::optional<PayloadHead> head = fromBytes<PayloadHead>(m_data, sizeof(Head));
    if (!head)
        return std::nullopt;
    head->scrambleLength();
    const auto length = qFromLittleEndian<quint32>(head->length.data());
    if (length > m_data.size() - sizeof(Head))
        return std::nullopt;
    return QByteArray::fromRawData(m_data.constData() + sizeof(Head), int(length));
}

void FirmwareFile::scramble(quint8 mask)
{
    for (char& byte : m_data)
        byte = char(byte ^ mask);
}
