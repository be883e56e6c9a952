// Programs and modules on their way into the card, and the project on its way out.

#include "card/Controller.h"
#include "link/wire/Protocol.h"
#include "screen/codec/SmartModuleBlock.h"

#include <utility>

namespace card {

namespace {

constexpr qint64 FlashSize = 512 << 20;
constexpr int OffsetSize = 4;

namespace Start {
enum { DataLength = 4, CardClass = 8, Password = 12, ShortSize = 8, LongSize = 24 };
}

namespace ReadBack {
enum { Kind = 0, Index = 4, Offset = 8, Length = 12 };
}

QString videoKey(const QString& path)
{
    return path.section('/', -1).toLower();
}

} // namespace

void Controller::begin(Transfer transfer, const Command& command, qint64 announcedLength, bool isRaw)
{
    m_state.transfer = transfer;
    m_incoming = {};
    m_incoming.announcedLength = announcedLength;
    m_incoming.panelId = command.panelId;
    m_incoming.isRaw = isRaw;
    m_incoming.awaitsConnection = isRaw;
}

Status Controller::storePiece(Transfer transfer, const QByteArray& payload, int dataOffset)
{
    if (m_state.transfer != transfer || m_incoming.isRaw)
        return Failed;

    // A piece may come again, but none may be left out.
    const auto offset = qint64(numberAt(payload, 0, OffsetSize));
    const int length = payload.size() - dataOffset;
    if (length <= 0 || offset > m_incoming.data.size()
        || offset + length > qMin(m_incoming.announcedLength, FlashSize))
        return BadParameter;
    if (offset + length > m_incoming.data.size())
        m_incoming.data.resize(int(offset + length));
    std::copy(payload.begin() + dataOffset, payload.end(), m_incoming.data.begin() + offset);
    return Done;
}

std::optional<Controller::Incoming> Controller::end(Transfer transfer)
{
    if (m_state.transfer != transfer)
        return std::nullopt;
    m_state.transfer = Transfer::None;
    return std::exchange(m_incoming, {});
}

bool Controller::claimRawConnection()
{
    return std::exchange(m_incoming.awaitsConnection, false);
}

QVector<Command> Controller::takeRawData(const QByteArray& data)
{
    Incoming& in = m_incoming;
    if (!in.isRaw || in.data.size() > FlashSize)
        return {};
    in.data += data;
    if (m_state.model.isRkxx())
        return {};

    Command piece;
    piece.panelId = in.panelId;
    piece.pid = Protocol::AnyPacketId;
    piece.channel = Channel::Tcp;

    QVector<Command> pieces;
    while (in.confirmedLength < in.announcedLength) {
        const qint64 pieceEnd = qMin(in.confirmedLength + Protocol::RawTcpPieceSize, in.announcedLength);
        if (pieceEnd > in.data.size())
            break;
        in.confirmedLength = pieceEnd;
        pieces += piece;
    }
    return pieces;
}

Reply Controller::startFlash(const Command& command)
{
    const QByteArray& payload = command.payload;
    const bool isLong = payload.size() == Start::LongSize;
    if (isLong ? numberAt(payload, Start::CardClass, 1) != quint64(m_state.model.getCardClass())
               : payload.size() != Start::ShortSize || m_state.model.isFullColorCard())
        return BadParameter;

    const QByteArray password =
        m_state.lockPassword.leftJustified(Start::LongSize - Start::Password, '\0', true);
    if (!m_state.lockPassword.isEmpty() && payload.mid(Start::Password) != password)
        return WrongPassword;

    // A folder tree is announced in mebibytes, and only roughly.
    const bool isTree = m_state.model.isRkxx();
    const auto length = qint64(numberAt(payload, Start::DataLength, 4));
    if (length == 0 || (isTree ? length << 20 : length) > FlashSize)
        return BadParameter;

    const bool asksForTcp = m_state.asksForTcp && command.channel == Channel::Udp && !isTree;
    begin(Transfer::Programs, command, length, isTree || asksForTcp);
    return QByteArray(1, char(asksForTcp ? Protocol::AsksForTcp : 0));
}

Reply Controller::writeFlash(const Command& command)
{
    if (m_state.transfer == Transfer::Firmware && !m_state.model.isFullColorCard())
        return storePiece(Transfer::Firmware, command.payload, OffsetSize);

    // The program need not grant the wish for TCP.
    if (m_state.transfer == Transfer::Programs && claimRawConnection())
        m_incoming.isRaw = false;
    return storePiece(Transfer::Programs, command.payload, OffsetSize);
}

Reply Controller::finishFlash(const Command& command)
{
    const int lengthSize = m_state.model.isFullColorCard() ? 8 : 4;
    if (command.payload.size() != 4 + lengthSize)
        return BadParameter;
    const std::optional<Incoming> incoming = end(Transfer::Programs);
    if (command.sub1 != Protocol::FinishOk)
        return Done;
    if (!incoming)
        return Failed;

    const QByteArray& data = incoming->data;
    const bool isTree = m_state.model.isRkxx();
    if (numberAt(command.payload, 4, lengthSize) != quint64(data.size())
        || (!isTree && incoming->announcedLength != data.size()))
        return BadData;
    if (!isTree && numberAt(command.payload, 0, 4) != quint32(~sumOf(data)))
        return BadChecksum;

    const Status status = isTree ? installTree(data) : installStream(data);
    if (status == Done) {
        m_state.flash = data;
        m_changes |= ContentChange;
    }
    return status;
}

Status Controller::installStream(const QByteArray& data)
{
    const auto content = cardreader::readCardData(data);
    m_state.contentError = content.error;
    if (!content)
        return BadData;
    m_state.content = *content;
    return Done;
}

Status Controller::installTree(const QByteArray& stream)
{
    const auto parts = cardreader::splitTreeStream(stream);
    m_state.contentError = parts.error;
    if (!parts)
        return BadData;

    cardreader::Files files = parts->files;
    for (auto held = parts->heldVideos.cbegin(); held != parts->heldVideos.cend(); ++held) {
        const auto video = m_state.videos.constFind(videoKey(held.key()));
        if (video != m_state.videos.cend() && video->content.size() == held.value()) {
            files[held.key()] = video->content;
        } else {
            m_state.videos.remove(videoKey(held.key()));
            m_state.contentError = "the card does not hold " + held.key();
        }
    }
    if (!m_state.contentError.isEmpty())
        return BadData;

    const auto content = cardreader::readFolderTree(files);
    m_state.contentError = content.error;
    if (!content)
        return BadData;

    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (file.key().contains("/video/"))
            m_state.videos[videoKey(file.key())] = {file.key().section('/', -1), file.value()};
    }
    m_state.tree = files;
    m_state.content = *content;
    return Done;
}

Reply Controller::clearPanel(const Command&)
{
    m_state.flash.clear();
    m_state.tree.clear();
    m_state.content.reset();
    m_changes |= ContentChange;
    return Done;
}

Reply Controller::readBack(const Command& command)
{
    if (!m_state.content)
        return NothingToRead;

    const auto field = [&command](int offset) { return qint64(numberAt(command.payload, offset, 4)); };
    const QVector<QByteArray>& items = m_state.content->items;
    if (field(ReadBack::Kind) > 1 || field(ReadBack::Index) >= items.size())
        return BadParameter;

    const QByteArray& source =
        field(ReadBack::Kind) == 0 ? m_state.content->itemTable : items[int(field(ReadBack::Index))];
    if (field(ReadBack::Offset) > source.size())
        return BadParameter;
    return source.mid(int(field(ReadBack::Offset)),
                      int(qMin<qint64>(field(ReadBack::Length), Reply::MaxPayload)));
}

Reply Controller::listResources(const Command& command)
{
    const bool listsAll = command.code == CMD_READ_RESOURCE_LIST;
    if (!listsAll && !command.payload.endsWith('\0'))
        return BadParameter;

    QByteArray held;
    const QStringList wanted =
        QString::fromUtf8(command.payload.constData(), command.payload.size()).toLower().split(QChar::Null);
    // Matched without regard to case, and answered as spelt.
    for (auto video = m_state.videos.cbegin(); video != m_state.videos.cend(); ++video) {
        const QByteArray entry = video->name.toUtf8() + '\0';
        if ((listsAll || wanted.contains(video.key())) && held.size() + entry.size() < Reply::MaxPayload)
            held += entry;
    }
    return held.append('\0');
}

Reply Controller::startModule(const Command& command)
{
    if (!m_state.model.isRzSeries())
        return Unsupported;
    begin(Transfer::Module, command, qint64(numberAt(command.payload, 0, 4)), false);
    return Done;
}

Reply Controller::writeModule(const Command& command)
{
    return storePiece(Transfer::Module, command.payload, OffsetSize);
}

Reply Controller::finishModule(const Command& command)
{
    const std::optional<Incoming> incoming = end(Transfer::Module);
    if (command.sub1 != Protocol::FinishOk)
        return Done;
    if (!incoming)
        return Failed;
    if (numberAt(command.payload, 0, 4) != quint32(~sumOf(incoming->data)))
        return BadChecksum;

    const std::optional<ModuleConfig> module = readSmartModuleBlock(incoming->data);
    if (!module || numberAt(command.payload, 4, 4) != quint64(incoming->data.size()))
        return BadData;
    m_state.config.module = *module;
    return Done;
}

} // namespace card
