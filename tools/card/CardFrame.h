#pragma once

// The card's side of the frame format. It follows docs/protocol.md and shares only constants with the
// program, so that a fault in either shows as a difference between them.

#include <QByteArray>

#include <optional>

namespace card {

enum class Channel { Udp, Tcp, Serial };

/// A request as the card understood it.
struct Command
{
    /// The code under which a piece of raw data that wants an answer is seen by fault rules.
    static constexpr quint8 RawPiece = 0;

    quint8 code = RawPiece;
    quint8 sub1 = 0;
    quint8 sub2 = 0;
    quint16 panelId = 0;
    quint8 pid = 0;
    bool scrambled = false;
    bool hasRightSum = true;
    Channel channel = Channel::Udp;
    QByteArray payload;
};

enum Status : quint8 {
    Done = 0,
    BadChecksum = 1,
    UnknownCommand = 2,
    Unsupported = 3,
    BadParameter = 4,
    BadData = 5,
    Failed = 6,
    ParametersLocked = 17,
    BadFirmware = 18,
    NothingToRead = 20,
    WrongPassword = 21,
    UnknownKey = 22,
};

struct Reply
{
    /// What the program's receive buffer has room for.
    static constexpr int MaxPayload = 2036;

    Reply(Status status = Done)
        : status(status)
    {
    }
    Reply(QByteArray payload)
        : payload(std::move(payload))
    {
    }

    Status status = Done;
    QByteArray payload;
};

constexpr int MinFrameLength = 12;
constexpr int MaxFrameLength = 4096;

/// The length that the frame at the start of \a bytes claims; nothing until that can be told.
std::optional<int> claimedLength(const QByteArray& bytes);

/// Nothing when \a frame is not as long as it claims.
std::optional<Command> parseCommand(const QByteArray& frame, Channel channel);

QByteArray frameReply(const Command& command, const Reply& reply);

/// A little-endian number; 0 when \a bytes end before it does.
quint64 numberAt(const QByteArray& bytes, int offset, int size);
QByteArray numberBytes(quint64 value, int size);
quint32 sumOf(const QByteArray& bytes);

} // namespace card
