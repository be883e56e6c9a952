#include "support/LossyRelay.h"

#include "card/Ports.h"
#include "link/wire/Ipv4.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// The way back to the program of one of its sockets.
struct Client
{
    sockaddr_in address{};
    Descriptor upstream;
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
};

} // namespace

class LossyRelay::Server
{
public:
    Server(quint16 cardPort, double faultRate, quint32 seed, int maxDelayMs)
        : m_cardPort(cardPort)
        , m_faultRate(faultRate)
        , m_maxDelayMs(maxDelayMs)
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
            m_clients.push_back({sender, card::bindUdp(LoopbackIp, 0, false)});
            client = &m_clients.back();
        }
        pass({client->upstream.number(), loopback(m_cardPort), QByteArray(m_buffer, int(length))});
    }

    void fromCard(const Client& client)
    {
        const ssize_t length = recv(client.upstream.number(), m_buffer, sizeof m_buffer, 0);
        if (length > 0)
            pass({m_udp.number(), client.address, QByteArray(m_buffer, int(length))});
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
        if (m_random.generateDouble() >= m_faultRate) {
            ++m_counts.passed;
            send(datagram);
            return;
        }
        const auto later = [this] {
            return Clock::now() + std::chrono::milliseconds(m_random.bounded(m_maxDelayMs) + 1);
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
            if (Descriptor toCard = connectTo(m_cardPort))
                m_pipes.push_back({std::move(program), std::move(toCard)});
        }
    }

    /// False once either side has closed.
    bool carry(const Pipe& pipe)
    {
        for (const auto& [from, to] : {std::pair{&pipe.program, &pipe.card}, {&pipe.card, &pipe.program}}) {
            for (;;) {
                const ssize_t length = read(from->number(), m_buffer, sizeof m_buffer);
                if (length == 0 || (length < 0 && errno != EAGAIN && errno != EINTR))
                    return false;
                if (length < 0)
                    break;
                // Loopback takes this much at once; should it not, the data are lost as a cut cable loses
                // them.
                if (::send(to->number(), m_buffer, size_t(length), MSG_NOSIGNAL) != length)
                    return false;
            }
        }
        return true;
    }

    const quint16 m_cardPort;
    const double m_faultRate;
    const int m_maxDelayMs;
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

LossyRelay::LossyRelay(quint16 cardPort, double faultRate, quint32 seed, int maxDelayMs)
    : m_server(std::make_unique<Server>(cardPort, faultRate, seed, maxDelayMs))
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
