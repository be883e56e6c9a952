#pragma once

#include <QtGlobal>

#include <memory>

/// Stands between a program and a card on loopback, and spoils datagrams either way as a bad network would:
/// it drops, repeats, delays or corrupts one in so many, chosen by a seeded generator. TCP connections it
/// passes on untouched, since the system's own checks would hide such faults there.
///
///     LossyRelay relay(card.port(), 0.1, seed);
///     screen.setCardAddress("127.0.0.1", relay.port());
class LossyRelay
{
public:
    struct Counts
    {
        int passed = 0;
        int dropped = 0;
        int repeated = 0;
        int delayed = 0;
        int corrupted = 0;
    };

    /// A datagram meets a fault with the chance \a faultRate; a delay lasts up to \a maxDelayMs.
    LossyRelay(quint16 cardPort, double faultRate, quint32 seed, int maxDelayMs = 1600);
    ~LossyRelay();
    Q_DISABLE_COPY_MOVE(LossyRelay)

    quint16 port() const;
    Counts counts() const;

private:
    class Server;
    std::unique_ptr<Server> m_server;
};
