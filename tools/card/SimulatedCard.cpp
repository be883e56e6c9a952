#include "card/SimulatedCard.h"

#include "card/Controller.h"
#include "card/Ports.h"
#include "card/StateFolder.h"
#include "link/wire/Protocol.h"

#include <QRandomGenerator>

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace card {

namespace {

using Clock = std::chrono::steady_clock;

/// After so long a silence on the serial line, what is left of a frame is taken for noise.
constexpr auto SerialFrameGap = std::chrono::milliseconds(200);

/// Where a reply goes.
struct Route
{
    Channel channel;
    sockaddr_in peer{};
    int connectionId = 0;
};

struct Connection
{
    Descriptor socket;
    bool isRaw = false;
    QByteArray pending;
};

} // namespace

class SimulatedCard::Server
{
public:
    explicit Server(const Options& options)
        : options(options)
        , controller(options.model)
    {
        PanelConfig& panel = controller.state().config.panel;
        panel.width = options.signSize.width();
        panel.height = options.signSize.height();
        if (!openPorts())
            errorText = qt_error_string(errno);
        else if (!save(Controller::SettingsChange))
            errorText = "cannot write to " + options.stateFolder;
        else
            m_thread = std::thread(&Server::run, this);
    }

    ~Server()
    {
        if (m_thread.joinable()) {
            eventfd_write(m_stop.number(), 1);
            m_thread.join();
        }
    }

    Options options;
    QString errorText;
    PseudoTerminal terminal;

    std::mutex mutex;
    Controller controller;
    FaultRule faultRule;

private:
    bool openPorts()
    {
        m_stop = Descriptor(eventfd(0, EFD_CLOEXEC));
        if (!m_stop || !openTcpAndUdp())
            return false;

        // A socket that is bound to one address hears no broadcast.
        const bool isOnNetwork = options.address != INADDR_ANY && options.address != LoopbackIp;
        if (isOnNetwork && !(m_broadcasts = bindUdp(BroadcastIp, options.port, true)))
            return false;
        return !options.serial || terminal.open();
    }

    /// One port for both. A free TCP port may be taken for UDP, by any other program on the same network:
    /// then another free one is tried.
    bool openTcpAndUdp()
    {
        constexpr int Tries = 20;
        const quint16 asked = options.port;
        for (int i = 0; i < Tries; ++i) {
            if (!(m_listener = listenOnTcp(options.address, asked)))
                return false;
            options.port = localPort(m_listener);
            if ((m_udp = bindUdp(options.address, options.port, false)) || asked != 0)
                return bool(m_udp);
        }
        return false;
    }

    void run()
    {
        enum Slot { Stop, Listener, Udp, Broadcasts, Serial };
        for (;;) {
            std::vector<pollfd> watched;
            for (const Descriptor* handle : {&m_stop, &m_listener, &m_udp, &m_broadcasts, &terminal.cardEnd})
                watched.push_back({handle->number(), POLLIN, 0});
            for (const auto& entry : m_connections)
                watched.push_back({entry.second.socket.number(), POLLIN, 0});
            poll(watched.data(), watched.size(), msUntilLateReply());
            if (watched[Stop].revents)
                return;

            const std::lock_guard lock(mutex);
            sendLateReplies();
            // Connections come first: the command that ends a transfer must find all of its raw data in.
            if (watched[Listener].revents)
                acceptConnections();
            readConnections();
            if (watched[Udp].revents)
                readDatagram(m_udp);
            if (watched[Broadcasts].revents)
                readDatagram(m_broadcasts);
            if (watched[Serial].revents)
                readSerial();
            if (!save(controller.takeChanges()))
                qWarning("The card cannot write to %s", qUtf8Printable(options.stateFolder));
        }
    }

    bool save(int changes) const
    {
        return options.stateFolder.isEmpty() || saveState(controller.state(), changes, options.stateFolder);
    }

    void acceptConnections()
    {
        while (Descriptor socket = acceptConnection(m_listener))
            m_connections[++m_lastConnectionId] = {std::move(socket), controller.claimRawConnection(), {}};
    }

    void readConnections()
    {
        for (auto entry = m_connections.begin(); entry != m_connections.end();)
            entry =
                readConnection(entry->first, entry->second) ? std::next(entry) : m_connections.erase(entry);
    }

    /// False once the program has closed it.
    bool readConnection(int id, Connection& connection)
    {
        const Route route{Channel::Tcp, {}, id};
        for (;;) {
            const ssize_t size = read(connection.socket.number(), m_buffer, sizeof m_buffer);
            if (size <= 0)
                return size < 0 && (errno == EAGAIN || errno == EINTR);

            const QByteArray data(m_buffer, int(size));
            if (connection.isRaw) {
                for (const Command& piece : controller.takeRawData(data))
                    serve(piece, route);
            } else {
                serveFrames(connection.pending += data, route);
            }
        }
    }

    void readDatagram(const Descriptor& socket)
    {
        Route route{Channel::Udp};
        socklen_t peerSize = sizeof route.peer;
        const ssize_t size = recvfrom(socket.number(), m_buffer, sizeof m_buffer, 0,
                                      reinterpret_cast<sockaddr*>(&route.peer), &peerSize);
        if (size > 0)
            serveFrame(QByteArray(m_buffer, int(size)), route);
    }

    void readSerial()
    {
        const ssize_t size = read(terminal.cardEnd.number(), m_buffer, sizeof m_buffer);
        if (size <= 0 || !terminal.runsAt(controller.state().config.panel.defBaud))
            return;
        const Clock::time_point now = Clock::now();
        if (now - std::exchange(m_lastSerialInput, now) > SerialFrameGap)
            m_serialPending.clear();
        serveFrames(m_serialPending.append(m_buffer, int(size)), {Channel::Serial});
    }

    /// Takes the whole frames off the front of \a pending.
    void serveFrames(QByteArray& pending, const Route& route)
    {
        while (const std::optional<int> length = claimedLength(pending)) {
            if (*length < MinFrameLength || *length > MaxFrameLength) {
                pending.clear();
                return;
            }
            if (pending.size() < *length)
                return;
            serveFrame(pending.left(*length), route);
            pending.remove(0, *length);
        }
    }

    void serveFrame(const QByteArray& frame, const Route& route)
    {
        const std::optional<Command> command = parseCommand(frame, route.channel);
        if (command && controller.isAddressed(*command))
            serve(*command, route);
    }

    void serve(const Command& command, const Route& route)
    {
        const Fault fault = faultRule ? faultRule(command) : Fault();
        if (fault.kind == Fault::DropRequest)
            return;

        // A raw piece has been stored already, and only wants to hear so.
        const bool isRawPiece = command.code == Command::RawPiece && command.pid == Protocol::AnyPacketId;
        Reply reply = fault.kind == Fault::Refuse ? Reply(Status(fault.status))
                      : isRawPiece                ? Reply(Done)
                                                  : controller.execute(command);
        if (fault.kind == Fault::Replace)
            reply = fault.payload;

        QByteArray frame = frameReply(command, reply);
        if (fault.kind == Fault::Corrupt && fault.offset < 0)
            frame.data()[m_random.bounded(frame.size())] ^= char(1 << m_random.bounded(8));
        else if (fault.kind == Fault::Corrupt && fault.offset < frame.size())
            frame.data()[fault.offset] ^= char(fault.bits);
        if (fault.kind == Fault::Delay || fault.kind == Fault::Repeat)
            m_lateReplies.insert({Clock::now() + std::chrono::milliseconds(fault.delayMs), {route, frame}});
        if (fault.kind == Fault::Delay || fault.kind == Fault::DropReply)
            return;
        if (fault.kind == Fault::Late) {
            m_heldReply = {command.pid, {route, frame}};
            return;
        }
        if (m_heldReply && m_heldReply->first != command.pid) {
            sendFrame(m_heldReply->second.first, m_heldReply->second.second);
            m_heldReply.reset();
        }
        sendFrame(route, frame);
    }

    /// A reply that cannot be sent is lost, as it would be on a wire.
    bool sendFrame(const Route& route, const QByteArray& frame) const
    {
        if (route.channel == Channel::Serial)
            return write(terminal.cardEnd.number(), frame.constData(), frame.size()) > 0;
        if (route.channel == Channel::Udp) {
            return sendto(m_udp.number(), frame.constData(), frame.size(), 0,
                          reinterpret_cast<const sockaddr*>(&route.peer), sizeof route.peer)
                   > 0;
        }
        const auto entry = m_connections.find(route.connectionId);
        return entry != m_connections.end()
               && send(entry->second.socket.number(), frame.constData(), frame.size(), MSG_NOSIGNAL) > 0;
    }

    int msUntilLateReply() const
    {
        if (m_lateReplies.empty())
            return -1;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_lateReplies.begin()->first - Clock::now());
        return qMax(0, int(left.count()));
    }

    void sendLateReplies()
    {
        while (msUntilLateReply() == 0) {
            const auto& [route, frame] = m_lateReplies.begin()->second;
            sendFrame(route, frame);
            m_lateReplies.erase(m_lateReplies.begin());
        }
    }

    Descriptor m_stop;
    Descriptor m_listener;
    Descriptor m_udp;
    Descriptor m_broadcasts;
    std::map<int, Connection> m_connections;
    int m_lastConnectionId = 0;
    QByteArray m_serialPending;
    Clock::time_point m_lastSerialInput;
    std::multimap<Clock::time_point, std::pair<Route, QByteArray>> m_lateReplies;
    /// The packet id of a reply that is held back, and where it is to go.
    std::optional<std::pair<quint8, std::pair<Route, QByteArray>>> m_heldReply;
    QRandomGenerator m_random; // Its fixed seed lets a test's corruption be repeated.
    char m_buffer[1 << 16];
    std::thread m_thread;
};

SimulatedCard::SimulatedCard(const Options& options)
    : m_server(std::make_unique<Server>(options))
{
}

SimulatedCard::~SimulatedCard() = default;

QString SimulatedCard::errorText() const
{
    return m_server->errorText;
}

QString SimulatedCard::addressText() const
{
    return ipv4Text(m_server->options.address);
}

quint16 SimulatedCard::port() const
{
    return m_server->options.port;
}

QString SimulatedCard::serialPortName() const
{
    return m_server->terminal.name;
}

CardState SimulatedCard::state() const
{
    const std::lock_guard lock(m_server->mutex);
    return m_server->controller.state();
}

void SimulatedCard::edit(const std::function<void(CardState&)>& change)
{
    const std::lock_guard lock(m_server->mutex);
    change(m_server->controller.state());
}

void SimulatedCard::setFaultRule(FaultRule rule)
{
    const std::lock_guard lock(m_server->mutex);
    m_server->faultRule = std::move(rule);
}

} // namespace card
