// The card's side of a firmware update.

#include "card/Controller.h"
#include "link/wire/Protocol.h"

#include <QDomDocument>
#include <QRandomGenerator>

namespace card {

namespace {

constexpr int CheckGroupSize = 4;
constexpr int VersionSize = 3;
constexpr int SummarySize = 8;
constexpr int PayloadHeadSize = 5;

namespace File {
enum { Length = 0, Marker = 49, CardType = 64, RomType = 65, Version = 66, Code = 128 };
}

quint8 byteAt(const QByteArray& bytes, int offset)
{
    return quint8(numberAt(bytes, offset, 1));
}

bool isGuarded(const Command& command, int payloadSize)
{
    const QByteArray& group = command.payload;
    return group.size() == payloadSize && quint8(command.sub1 + command.sub2) == Protocol::FirmwareSubConstant
           && quint8(byteAt(group, 0) + byteAt(group, 1)) == Protocol::FirmwareCheckConstant
           && quint8(byteAt(group, 3) - byteAt(group, 2)) == Protocol::FirmwareCheckConstant;
}

bool isInRange(quint8 value, quint8 first)
{
    return value >= first && value < first + Protocol::FirmwareRangeSize;
}

} // namespace

Reply Controller::startFirmware(const Command& command)
{
    if (!m_state.model.isRkxx()) {
        if (!isGuarded(command, CheckGroupSize + (m_state.model.isRzSeries() ? VersionSize : 0)))
            return BadParameter;
        begin(Transfer::Firmware, command, std::numeric_limits<qint64>::max(), false);
        m_incoming.firmwareStatus = quint8(QRandomGenerator::global()->bounded(1, 256));
        return numberBytes(m_incoming.firmwareStatus, 1);
    }

    QDomDocument document;
    document.setContent(command.payload);
    const QDomElement root = document.firstChildElement("firmwareupdate");
    const QStringList version = root.firstChildElement("version").text().split('.');
    const int size = root.firstChildElement("size").text().toInt();
    if (version.size() != VersionSize || size < PayloadHeadSize)
        return BadParameter;
    begin(Transfer::Firmware, command, size, true);
    m_incoming.firmwareVersion = {quint8(version[0].toInt()), quint8(version[1].toInt()),
                                  quint8(version[2].toInt())};
    return Done;
}

Reply Controller::writeFirmware(const Command& command)
{
    const QByteArray area(reinterpret_cast<const char*>(Protocol::FirmwareArea.data()),
                          Protocol::FirmwareArea.size());
    if (!m_state.model.isFullColorCard() || command.payload.mid(4, area.size()) != area)
        return BadParameter;
    return storePiece(Transfer::Firmware, command.payload, 4 + area.size());
}

Reply Controller::finishFirmware(const Command& command)
{
    const CardType& model = m_state.model;
    bool ok = command.sub1 == Protocol::FinishOk;
    if (!model.isRkxx()) {
        const bool isWide = model.supportsInnerNetSetup() || model.isRzSeries();
        ok = isInRange(command.sub1, Protocol::FirmwareOkFirst);
        if (!isGuarded(command, CheckGroupSize + (isWide ? SummarySize : 0))
            || (!ok && !isInRange(command.sub1, Protocol::FirmwareFailedFirst)))
            return BadParameter;
    }

    const std::optional<Incoming> incoming = end(Transfer::Firmware);
    if (!ok)
        return Done;
    if (!incoming)
        return Failed;
    return model.isRkxx() ? installFirmwarePayload(*incoming)
                          : installFirmwareFile(*incoming, command.payload.mid(CheckGroupSize));
}

Status Controller::installFirmwareFile(const Incoming& incoming, const QByteArray& summary)
{
    QByteArray file = incoming.data;
    if (!summary.isEmpty() && summary != numberBytes(~sumOf(file), 4) + numberBytes(file.size(), 4))
        return BadChecksum;

    for (char& byte : file)
        byte ^= char(incoming.firmwareStatus * Protocol::FirmwareDataFactor);
    const QByteArray marker(Protocol::FirmwareMarker.data(), Protocol::FirmwareMarker.size());
    if (file.size() < File::Code || numberAt(file, File::Length, 4) != quint64(file.size())
        || file.mid(File::Marker, marker.size()) != marker
        || byteAt(file, File::CardType) != m_state.model.getCardTypeByte()
        || byteAt(file, File::RomType) != m_state.model.getRomTypeByte())
        return BadFirmware;

    m_state.version = {byteAt(file, File::Version), byteAt(file, File::Version + 1),
                       byteAt(file, File::Version + 2)};
    m_state.firmware = file.mid(File::Code);
    m_changes |= FirmwareChange;
    return Done;
}

Status Controller::installFirmwarePayload(const Incoming& incoming)
{
    if (incoming.data.size() != incoming.announcedLength)
        return BadFirmware;
    m_state.version = incoming.firmwareVersion;
    m_state.firmware = incoming.data.mid(PayloadHeadSize);
    m_changes |= FirmwareChange;
    return Done;
}

} // namespace card
