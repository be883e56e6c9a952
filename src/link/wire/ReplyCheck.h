#pragma once

#include "link/wire/ErrorCode.h"

class LedCmd;

/// What a frame must look like to count as the card's reply to one request.
struct ReplyCheck
{
    int expectedPayload = 0; ///< may be AnyLength
    quint8 pid = 0;

    // A card whose id has just been changed may answer with either.
    int sentPanelId = 0;
    int configPanelId = 0;

    /// The first fault in the frame's form; what the card has to say in it does not matter here.
    ErrorCode formatError(const LedCmd& reply) const;

    /// Whether \a received is exactly one well-formed reply, so that there is nothing more to wait for.
    bool isWholeReply(const QByteArray& received) const;

    /// The format error, or else the card's refusal, with a log line for either.
    ErrorCode run(const LedCmd& reply) const;
};
