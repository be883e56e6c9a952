#pragma once

#include <QtGlobal>

#include <memory>

/// Stands between a program and a card on loopback, and spoils datagrams either way as a bad network would:
/// it drops, repeats, delays or corrupts one in so many, chosen by a seeded generator. TCP connections it
/// passes on untouched, since the system's own checks would hide such faults there. Apart from those, it may
/// spoil a byte of the head of the card's replies to the finish of a flash write, over UDP and TCP alike, so
/// that the last answer of a send, on which the card's programs hang, meets a fault often enough.
///
///     LossyRelay relay(card.port(), {0.1}, seed);
///     screen.setCardAddress("127.0.0.1", relay.port());
class LossyRelay
{
public:
    struct Faults
    {
        /// The chance that a datagram meets a fault.
        double rate = 0;
        /// The chance that a reply to a finish is spoilt in its head.
        double finishReplyRate = 0;
        /// The longest that a delay lasts.
        int maxDelayMs = 1600;
    };

    struct Counts
    {
        int passed = 0;
        int dropped = 0;
        int repeated = 0;
        int delayed = 0;
        int corrupted = 0;
        int spoiltFinishReplies = 0;

        int faults() const { return dropped + repeated + delayed + corrupted + spoiltFinishReplies; }
    };

    LossyRelay(quint16 cardPort, const Faults& faults, quint32 seed);
    ~LossyRelay();
    Q_DISABLE_COPY_MOVE(LossyRelay)

    quint16 port() const;
    Counts counts() const;

private:
    class Server;
    std::unique_ptr<Server> m_server;
};
