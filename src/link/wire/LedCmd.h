#pragma once

#include "link/wire/Packed.h"
#include "link/wire/Protocol.h"

#include <QByteArray>

struct LedCmdHead
{
    quint16_le length;
    quint8 key; ///< in a reply: its tag
    quint8 code;
    quint8 sub1; ///< in a reply: the card's status
    quint8 sub2;
    quint16_le panelId;
};

struct LedCmdTail
{
    quint8 keyMinusPid;
    quint8 pid;
    quint16_le sum;
};

/// What a request says, before it is addressed and framed.
struct Request
{
    CommandCode code;
    QByteArray payload = {};
    quint8 sub1 = 0;
    quint8 sub2 = 0;
    bool scrambled = true;
};

/// One frame of the controller protocol: a head, a payload and a check tail.
class LedCmd
{
public:
    static constexpr int Overhead = sizeof(LedCmdHead) + sizeof(LedCmdTail);

    static LedCmd build(const Request& request, quint16 panelId, quint8 pid);

    /// Wraps received bytes without checking them; the fields of too short a frame read as 0.
    explicit LedCmd(QByteArray bytes);

    const QByteArray& getData() const { return m_bytes; }
    int getLength() const { return m_bytes.size(); }
    LedCmdHead getHead() const;
    LedCmdTail getTail() const;
    QByteArray getPayload() const { return m_bytes.mid(sizeof(LedCmdHead), getPayloadLength()); }
    int getPayloadLength() const { return qMax(0, getLength() - Overhead); }

    /// Whether the tail holds the sum of the bytes before it.
    bool hasRightSum() const;

    /// Is its own inverse, and does nothing for the key of plain frames.
    static void scramble(QByteArray& bytes, quint8 key);
    void unscramble() { scramble(m_bytes, getHead().key); }

private:
    QByteArray m_bytes;
};
