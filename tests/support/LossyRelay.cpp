#include "support/LossyRelay.h"

#include "card/CardFrame.h"
#include "card/Ports.h"
#include "link/wire/IoEntity.h"
#include "link/wire/Ipv4.h"
#include "link/wire/LedCmd.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using card::Descriptor;
using Clock = std::chrono::steady_clock;

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(LoopbackIp);
    address.sin_port = htons(port);
    return address;
}

/// Connects at once, as the card listens on this very machine.
Descriptor connectTo(quint16 port)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in card = loopback(port);
    if (!socket || ::connect(socket.number(), reinterpret_cast<const sockaddr*>(&card), sizeof card) != 0)
        return Descriptor();
    const int flags = fcntl(socket.number(), F_GETFL);
    fcntl(socket.number(), F_SETFL, flags | O_NONBLOCK);
    return socket;
}

using PacketIds = std::bitset<256>;

/// Notes the packet id of \a frame when it asks the card to finish a flash write; false when the bytes are no
/// sound request.
bool noteFinish(const QByteArray& frame, PacketIds& finishes)
{
    const std::optional<card::Command> request = card::parseCommand(frame, card::Channel::Udp);
    if (!request || !request->hasRightSum)
        return false;
    if (request->code == CMD_FINISH_FLASH)
        finishes.set(request->pid);
    return true;
}

/// The length that the reply at the front of \a bytes claims; 0 until it has come. Replies are never
/// scrambled.
int replyLength(const QByteArray& bytes)
{
    return bytes.size() < 2 ? 0 : int(card::numberAt(bytes, 0, 2));
}

/// The way back to the program of one of its sockets.
struct Client
{
    sockaddr_in address{};
    Descriptor upstream;
    PacketIds finishes;
};

struct Datagram
{
    int fromSocket; ///< the socket through which it leaves
    sockaddr_in to{};
    QByteArray bytes;
};

struct Pipe
{
    Descriptor program;
    Descriptor card;
    /// What the program sent after its last whole frame, until it sends bytes that are no frame: a raw
    /// stream, which is not read.
    QByteArray requests;
    bool carriesFrames = true;
    PacketIds finishes;
    /// What the card sent after its last whole reply, held back until the reply is whole.
    QByteArray replies;
};

} // namespace

class LossyRelay::Server
{
public:
    Server(quint16 cardPort, const Faults& faults, quint32 seed)
        : m_cardPort(cardPort)
        , m_faults(faults)
        , m_random(seed)
    {
        m_stop = Descriptor(eventfd(0, EFD_CLOEXEC));
        // The program reaches both on one port, whose number the system may have given to a UDP socket.
        for (int attempt = 0; attempt < 10 && !m_udp; ++attempt) {
            m_listener = card::listenOnTcp(LoopbackIp, 0);
            m_port = card::localPort(m_listener);
            m_udp = card::bindUdp(LoopbackIp, m_port, false);
        }
        if (m_stop && m_listener && m_udp)
            m_thread = std::thread(&Server::run, this);
    }

    ~Server()
    {
        if (m_thread.joinable()) {
            eventfd_write(m_stop.number(), 1);
            m_thread.join();
        }
    }

    quint16 port() const { return m_udp ? m_port : 0; }

    Counts counts() const
    {
        const std::lock_guard lock(m_mutex);
        return m_counts;
    }

private:
    void run()
    {
        for (;;) {
            std::vector<pollfd> watched{
                {m_stop.number(), POLLIN, 0}, {m_listener.number(), POLLIN, 0}, {m_udp.number(), POLLIN, 0}};
            for (const Client& client : m_clients)
                watched.push_back({client.upstream.number(), POLLIN, 0});
            for (const Pipe& pipe : m_pipes) {
                watched.push_back({pipe.program.number(), POLLIN, 0});
                watched.push_back({pipe.card.number(), POLLIN, 0});
            }
            // Accepting and a new program's datagram add pipes and clients below: only those watched count.
            const std::size_t clients = m_clients.size();
            const std::size_t pipes = m_pipes.size();
            poll(watched.data(), watched.size(), msUntilDue());
            if (watched[0].revents)
                return;

            sendDue();
            if (watched[1].revents)
                acceptConnections();
            if (watched[2].revents)
                fromProgram();
            for (std::size_t i = 0; i < clients; ++i) {
                if (watched[3 + i].revents)
                    fromCard(m_clients[i]);
            }
            const std::size_t pipesAt = 3 + clients;
            for (std::size_t i = pipes; i-- > 0;) {
                if ((watched[pipesAt + 2 * i].revents || watched[pipesAt + 2 * i + 1].revents)
                    && !carry(m_pipes[i]))
                    m_pipes.erase(m_pipes.begin() + std::ptrdiff_t(i));
            }
        }
    }

    void fromProgram()
    {
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        const ssize_t length = recvfrom(m_udp.number(), m_buffer, sizeof m_buffer, 0,
                                        reinterpret_cast<sockaddr*>(&sender), &size);
        if (length <= 0)
            return;
        Client* client = clientAt(sender);
        if (!client) {
            m_clients.push_back({sender, card::bindUdp(LoopbackIp, 0, false), {}});
            client = &m_clients.back();
        }
        const QByteArray request(m_buffer, int(length));
        noteFinish(request, client->finishes);
        pass({client->upstream.number(), loopback(m_cardPort), request});
    }

    void fromCard(Client& client)
    {
        const ssize_t length = recv(client.upstream.number(), m_buffer, sizeof m_buffer, 0);
        if (length <= 0)
            return;
        Datagram datagram{m_udp.number(), client.address, QByteArray(m_buffer, int(length))};
        if (spoilsFinishReply(datagram.bytes, client.finishes))
            send(datagram);
        else
            pass(datagram);
    }

    /// Draws whether a whole reply to a finish meets its fault, and spoils it if so.
    bool spoilsFinishReply(QByteArray& reply, PacketIds& finishes)
    {
        const int size = reply.size();
        if (size < LedCmd::Overhead || replyLength(reply) != size)
            return false;
        const auto pid = quint8(reply.at(size - 3));
        if (!finishes.test(pid))
            return false;
        // The program sends a finish again under the same packet id when it takes the reply for lost.
        finishes.reset(pid);
        const std::lock_guard lock(m_mutex);
        if (m_random.generateDouble() >= m_faults.finishReplyRate)
            return false;
        ++m_counts.spoiltFinishReplies;
        reply.data()[m_random.bounded(int(sizeof(LedCmdHead)))] ^= char(1 << m_random.bounded(8));
        return true;
    }

    Client* clientAt(const sockaddr_in& address)
    {
        for (Client& client : m_clients) {
            if (client.address.sin_addr.s_addr == address.sin_addr.s_addr
                && client.address.sin_port == address.sin_port)
                return &client;
        }
        return nullptr;
    }

    void pass(Datagram datagram)
    {
        enum Fault { Drop, Repeat, Delay, Corrupt };
        const std::lock_guard lock(m_mutex);
        if (m_random.generateDouble() >= m_faults.rate) {
            ++m_counts.passed;
            send(datagram);
            return;
        }
        const auto later = [this] {
            return Clock::now() + std::chrono::milliseconds(m_random.bounded(m_faults.maxDelayMs) + 1);
        };
        switch (m_random.bounded(4)) {
        case Drop:
            ++m_counts.dropped;
            break;
        case Repeat:
            ++m_counts.repeated;
            send(datagram);
            m_due.insert({later(), datagram});
            break;
        case Delay:
            ++m_counts.delayed;
            m_due.insert({later(), datagram});
            break;
        case Corrupt:
            ++m_counts.corrupted;
            datagram.bytes.data()[m_random.bounded(datagram.bytes.size())] ^= char(1 << m_random.bounded(8));
            send(datagram);
            break;
        }
    }

    static void send(const Datagram& datagram)
    {
        sendto(datagram.fromSocket, datagram.bytes.constData(), size_t(datagram.bytes.size()), 0,
               reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
    }

    int msUntilDue() const
    {
        if (m_due.empty())
            return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_due.begin()->first - Clock::now());
        return qMax(0, int(left.count()));
    }

    void sendDue()
    {
        while (msUntilDue() == 0) {
            send(m_due.begin()->second);
            m_due.erase(m_due.begin());
        }
    }

    void acceptConnections()
    {
        while (Descriptor program = card::acceptConnection(m_listener)) {
            if (Descriptor toCard = connectTo(m_cardPort)) {
                Pipe& pipe = m_pipes.emplace_back();
                pipe.program = std::move(program);
                pipe.card = std::move(toCard);
            }
        }
    }

    /// False once either side has closed.
    bool carry(Pipe& pipe)
    {
        for (const bool isToCard : {true, false}) {
            const Descriptor& from = isToCard ? pipe.program : pipe.card;
            const Descriptor& to = isToCard ? pipe.card : pipe.program;
            for (;;) {
                const ssize_t length = read(from.number(), m_buffer, sizeof m_buffer);
                if (length == 0 || (length < 0 && errno != EAGAIN && errno != EINTR))
                    return false;
                if (length < 0)
                    break;
                const QByteArray bytes(m_buffer, int(length));
                const QByteArray passed = isToCard ? watchRequests(pipe, bytes) : wholeReplies(pipe, bytes);
                // Loopback takes this much at once; should it not, the data are lost as a cut cable loses
                // them.
                if (::send(to.number(), passed.constData(), size_t(passed.size()), MSG_NOSIGNAL)
                    != passed.size())
                    return false;
            }
        }
        return true;
    }

    /// Passes on all of \a bytes, noting the finishes among the frames.
    static QByteArray watchRequests(Pipe& pipe, const QByteArray& bytes)
    {
        if (!pipe.carriesFrames)
            return bytes;
        pipe.requests += bytes;
        while (const std::optional<int> length = card::claimedLength(pipe.requests)) {
            if (*length < card::MinFrameLength || *length > card::MaxFrameLength) {
                pipe.carriesFrames = false;
                break;
            }
            if (pipe.requests.size() < *length)
                return bytes;
            if (!noteFinish(pipe.requests.left(*length), pipe.finishes)) {
                pipe.carriesFrames = false;
                break;
            }
            pipe.requests.remove(0, *length);
        }
        if (!pipe.carriesFrames)
            pipe.requests.clear();
        return bytes;
    }

    /// What of the card's bytes can go on: its whole replies, one to a finish perhaps spoilt. Bytes that can
    /// be no reply go on as they are.
    QByteArray wholeReplies(Pipe& pipe, const QByteArray& bytes)
    {
        pipe.replies += bytes;
        QByteArray passed;
        while (pipe.replies.size() >= 2) {
            const int length = replyLength(pipe.replies);
            if (length < LedCmd::Overhead || length > IoEntity::BufferSize)
                return passed + std::exchange(pipe.replies, {});
            if (pipe.replies.size() < length)
                break;
            QByteArray reply = pipe.replies.left(length);
            pipe.replies.remove(0, length);
            spoilsFinishReply(reply, pipe.finishes);
            passed += reply;
        }
        return passed;
    }

    const quint16 m_cardPort;
    const Faults m_faults;
    QRandomGenerator m_random;
    quint16 m_port = 0;
    Descriptor m_stop;
    Descriptor m_listener;
    Descriptor m_udp;
    std::vector<Client> m_clients;
    std::vector<Pipe> m_pipes;
    std::multimap<Clock::time_point, Datagram> m_due;
    mutable std::mutex m_mutex;
    Counts m_counts;
    char m_buffer[1 << 16];
    std::thread m_thread;
};

LossyRelay::LossyRelay(quint16 cardPort, const Faults& faults, quint32 seed)
    : m_server(std::make_unique<Server>(cardPort, faults, seed))
{
}

LossyRelay::~LossyRelay() = default;

quint16 LossyRelay::port() const
{
    return m_server->port();
}

LossyRelay::Counts LossyRelay::counts() const
{
    return m_server->counts();
}
