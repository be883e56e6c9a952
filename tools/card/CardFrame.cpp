#include "card/CardFrame.h"

#include "link/wire/Protocol.h"

namespace card {

namespace {

enum Offset { Length = 0, Key = 2, Code = 3, Sub1 = 4, Sub2 = 5, PanelId = 6, Payload = 8 };
enum OffsetFromEnd { KeyMinusPid = 4, Pid = 3, Sum = 2 };

QByteArray unscrambled(QByteArray bytes)
{
    const auto key = quint8(bytes.at(Key));
    if (key >= Protocol::PlainKey)
        return bytes;

    char* data = bytes.data();
    for (int i = 0, size = bytes.size(); i < size; ++i) {
        data[i] ^=
            char(i & 1 ? key + i + Protocol::ScrambleOddAddend : key * (i + Protocol::ScrambleEvenAddend));
    }
    data[Key] = char(key);
    return bytes;
}

} // namespace

std::optional<int> claimedLength(const QByteArray& bytes)
{
    if (bytes.size() <= Key)
        return std::nullopt;
    return int(numberAt(unscrambled(bytes.left(Key + 1)), Length, 2));
}

std::optional<Command> parseCommand(const QByteArray& frame, Channel channel)
{
    const int size = frame.size();
    if (size < MinFrameLength || claimedLength(frame) != size)
        return std::nullopt;

    const QByteArray plain = unscrambled(frame);
    const auto byte = [&plain](int offset) { return quint8(plain.at(offset)); };
    Command command;
    command.code = byte(Code);
    command.sub1 = byte(Sub1);
    command.sub2 = byte(Sub2);
    command.panelId = quint16(numberAt(plain, PanelId, 2));
    command.pid = byte(size - Pid);
    command.scrambled = byte(Key) < Protocol::PlainKey;
    command.hasRightSum = quint16(sumOf(plain.left(size - Sum))) == numberAt(plain, size - Sum, 2)
                          && byte(size - KeyMinusPid) == quint8(byte(Key) - command.pid);
    command.channel = channel;
    command.payload = plain.mid(Payload, size - MinFrameLength);
    return command;
}

QByteArray frameReply(const Command& command, const Reply& reply)
{
    QByteArray frame = numberBytes(MinFrameLength + reply.payload.size(), 2);
    frame.append(char(Protocol::ReplyTag)).append('\0').append(char(reply.status)).append('\0');
    frame += numberBytes(command.panelId, 2) + reply.payload;
    frame.append(char(Protocol::ReplyTag - command.pid)).append(char(command.pid));
    return frame + numberBytes(sumOf(frame), 2);
}

quint64 numberAt(const QByteArray& bytes, int offset, int size)
{
    if (bytes.size() - offset < size)
        return 0;
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(offset + i));
    return value;
}

QByteArray numberBytes(quint64 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
    return bytes;
}

quint32 sumOf(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return sum;
}

} // namespace card
