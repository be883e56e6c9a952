#pragma once

#include "link/wire/ErrorCode.h"
#include "link/wire/IoEntity.h"

#include <QByteArray>

#include <bitset>

class LedCmd;

/// A set of packet ids.
using PacketIds = std::bitset<256>;

/// What a frame must look like to count as the card's reply to one request.
struct ReplyCheck
{
    int expectedPayload = 0; ///< may be AnyLength
    quint8 pid = 0;

    // A card whose id has just been changed may answer with either.
    int sentPanelId = 0;
    int configPanelId = 0;

    /// Those of the requests that went before over the same connection; a reply that carries one of them
    /// has come late, and the card's answer to this request may still follow it.
    PacketIds earlierPids = {};

    /// The first fault in the frame's form; what the card has to say in it does not matter here.
    ErrorCode formatError(const LedCmd& reply) const;

    /// Takes out of \a received, with a log line each, the frames that fail their sum, which stand for
    /// nothing received, and the late replies to earlier requests. Once \a timeIsUp, so go the bytes that can
    /// no longer become a whole frame. True when there is nothing more to wait for: what is left is one
    /// well-formed reply, without what came after it, or whole frames of at least the expected length, which
    /// the check will refuse.
    bool sift(QByteArray& received, bool timeIsUp) const;

    /// Whether \a frames, as the sift left them, hold a reply to this request: one with its pid, or with the
    /// pid that a card may give any reply.
    bool answers(const QByteArray& frames) const;

    /// What the receive loop sifts each sender's bytes with; it is never content when the reply \a
    /// waitsOutTime, as a broadcast does, so that a second card's answer is not missed. The check must
    /// outlive it.
    IoEntity::Sieve sieve(bool waitsOutTime) const;

    /// The format error, or else the card's refusal, with a log line for either.
    ErrorCode run(const LedCmd& reply) const;
};
