#pragma once

#include "link/wire/IoEntity.h"

#include <vector>

/// What one receive has brought, kept apart by sender: what one host sends neither takes the room of what
/// another may send, nor passes for it, nor takes it away. The receive loop hands it each piece as it is
/// read; it needs no socket, so that it can be driven with any bytes from any number of senders.
class Arrivals
{
public:
    /// Without a sieve, the wait is over once one sender has sent \a expectedTotal bytes. A \a broadcast is
    /// answered by whoever hears it; any other request by the one host asked, whose full share of the room
    /// ends the wait too.
    Arrivals(int expectedTotal, IoEntity::Sieve sieve, bool broadcast);

    /// Adds what \a sender sent, as much of it as the room that the receive buffer has for each sender takes.
    /// True when the wait is over.
    bool add(const IoEntity::Sender& sender, const QByteArray& bytes);

    /// What is kept, and who sent it, which can be told only when it all came from one sender.
    struct Kept
    {
        QByteArray bytes;
        IoEntity::Sender sender;
    };

    /// Ends the wait. Every sender's bytes but those that ended it are sifted a last time, since no more of
    /// them will come, and where a sender's bytes answer the request those of the senders whose bytes do not
    /// are dropped. What is left is put together in the order in which the senders began to send, as much of
    /// it as the receive buffer holds.
    Kept finish();

private:
    struct Stream
    {
        IoEntity::Sender sender;
        QByteArray bytes;
    };

    Stream& streamOf(const IoEntity::Sender& sender);
    void dropStrangers();

    const int m_expectedTotal;
    const IoEntity::Sieve m_sieve;
    const bool m_broadcast;
    std::vector<Stream> m_streams;
    /// The stream whose bytes ended the wait, which is not sifted again.
    int m_ender = -1;
};
