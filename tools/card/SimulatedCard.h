#pragma once

#include "card/CardFrame.h"
#include "card/CardState.h"
#include "link/wire/ConnectParam.h"

#include <functional>
#include <memory>

namespace card {

struct Options
{
    CardType model;
    /// On any address but 127.0.0.1 the card hears broadcasts too: on another loopback address it stands for
    /// one of several cards on a network, which a broadcast from a loopback address reaches.
    quint32 address = LoopbackIp;
    /// For UDP and TCP; 0 takes a free one.
    quint16 port = ConnectParam::DefaultPort;
    /// Whether it listens on a pseudo-terminal too.
    bool serial = false;
    /// Where it writes what it is told; empty for nowhere.
    QString stateFolder;
    /// The width and height of the sign that it drives.
    QSize signSize = PanelConfig().size();
};

/// What goes wrong with one command.
struct Fault
{
    enum Kind {
        None,
        /// The command is not carried out, nor answered.
        DropRequest,
        /// The command is not carried out, and answered with the status.
        Refuse,
        DropReply,
        /// The reply comes after the delay; other commands are served meanwhile.
        Delay,
        /// The reply comes at once, and again after the delay.
        Repeat,
        /// The reply is held back until the card answers a command of another packet id, and goes just
        /// before that answer.
        Late,
        /// One bit of the reply is wrong, or the bits of the byte that the fault names.
        Corrupt,
        /// A sound frame carries the payload in place of the true one.
        Replace,
    };

    static Fault refuse(quint8 status) { return {Refuse, 0, status}; }
    static Fault replace(const QByteArray& payload) { return {Replace, 0, 0, payload}; }
    /// Turns over the \a bits of byte \a offset of the reply.
    static Fault corrupt(int offset, quint8 bits) { return {Corrupt, 0, Failed, {}, offset, bits}; }

    Kind kind = None;
    int delayMs = 0;
    quint8 status = Failed;
    QByteArray payload = {};
    /// Of a corrupted reply; by chance when negative.
    int offset = -1;
    quint8 bits = 0;
};

/// A controller card on real sockets and a real pseudo-terminal, served by a thread of its own.
/// All functions may be called while it runs.
class SimulatedCard
{
public:
    /// Sees every command, on the card's thread, and must not call the card.
    using FaultRule = std::function<Fault(const Command&)>;

    explicit SimulatedCard(const Options& options);
    ~SimulatedCard();
    Q_DISABLE_COPY_MOVE(SimulatedCard)

    /// Why the card could not start; empty when it runs.
    QString errorText() const;
    QString addressText() const;
    quint16 port() const;
    QString serialPortName() const;

    /// A copy, taken between two commands.
    CardState state() const;
    void edit(const std::function<void(CardState&)>& change);
    void setFaultRule(FaultRule rule);

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

} // namespace card
