#pragma once

#include "link/wire/ErrorCode.h"

#include <QByteArray>

#include <climits>
#include <functional>
#include <memory>
#include <optional>

class ConnectParam;

/// The numbers are stored in project files.
enum IoType : int { IoTypeNone = 0, IoTypeUdp = 1, IoTypeTcp = 2, IoTypeSerial = 3 };

/// In place of a length: whatever arrives.
constexpr int AnyLength = INT_MAX;

/// Moves raw bytes between this computer and one card, blocking the caller. It takes its settings from the
/// ConnectParam that owns it and leaves there what it received and what went wrong.
class IoEntity
{
public:
    /// The most that is received at once, and the most that UDP or a serial line sends at once.
    static constexpr int BufferSize = 2048;

    /// What the receive loop asks of the bytes of each sender.
    struct Sieve
    {
        /// Takes out of the bytes received so far what is not wanted, and says whether the rest is all that
        /// is wanted. It is asked once more when the time is up, and may then take out what cannot become
        /// wanted.
        std::function<bool(QByteArray& received, bool timeIsUp)> sift;
        /// Whether what the sift left answers the request. Where one sender's bytes do, those of each sender
        /// whose bytes do not are a stranger's, and go. Without it, they all stay.
        std::function<bool(const QByteArray& sifted)> answers;
    };

    /// Who sent bytes, where a transport hears more than one peer: an address.
    using Sender = std::optional<quint32>;

    /// Null for a number that is no kind of transport.
    static std::unique_ptr<IoEntity> create(int type, ConnectParam& owner);

    virtual ~IoEntity() = default;
    Q_DISABLE_COPY_MOVE(IoEntity)

    virtual QString getDescription() const = 0;
    virtual bool isOpen() const = 0;
    virtual bool open() = 0;
    virtual void close() = 0;

    /// The number of bytes written, or -1.
    int sendData(const QByteArray& data);

    /// Fills the receive buffer until one sender has sent \a expectedTotal bytes, or, with a \a sieve, until
    /// the sieve is content with one sender's; or, but in a broadcast, until the host asked has filled its
    /// room; or until the time-out has passed, which is no error with AnyLength. Each sender has the whole
    /// buffer's room, and the sieve sees its bytes apart from the others', as Arrivals tells. The number of
    /// bytes kept, or -1.
    int recvData(int expectedTotal, const Sieve& sieve = {});

    /// Discards whatever waits to be read.
    virtual void clearRecv() = 0;

protected:
    /// What sets the kinds of transport apart when they fail.
    struct Traits
    {
        const char* name;
        ErrorCode notOpen;
        ErrorCode sendFailed;
        ErrorCode recvFailed;
    };

    IoEntity(ConnectParam& owner, const Traits& traits);

    /// The number of bytes written, or -1 after logging why not.
    virtual int write(const QByteArray& data) = 0;

    /// Sleeps for at most \a timeoutMs until something arrives, and appends at most BufferSize bytes of it to
    /// \a buffer, telling its \a sender where there can be more than one; the receive loop keeps what that
    /// sender has room for. False after logging a failure; running out of time is none.
    virtual bool read(QByteArray& buffer, int timeoutMs, Sender& sender) = 0;

    const ConnectParam& param() const { return m_owner; }
    void setOpenFailed();

    static QByteArray cutToBufferSize(const QByteArray& data);

private:
    ConnectParam& m_owner;
    const Traits m_traits;
};
