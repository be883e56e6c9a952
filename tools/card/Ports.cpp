#include "card/Ports.h"

#include <QMap>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace card {

namespace {

void switchOn(const Descriptor& socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket.number(), level, option, &on, sizeof on);
}

Descriptor bound(int type, quint32 address, quint16 port, bool reuse)
{
    Descriptor handle(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (reuse)
        switchOn(handle, SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(address);
    local.sin_port = htons(port);
    if (bind(handle.number(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        return Descriptor();
    return handle;
}

} // namespace

Descriptor::~Descriptor()
{
    if (m_number >= 0)
        close(m_number);
}

Descriptor listenOnTcp(quint32 address, quint16 port)
{
    Descriptor listener = bound(SOCK_STREAM, address, port, true);
    if (!listener || listen(listener.number(), SOMAXCONN) != 0)
        return Descriptor();
    return listener;
}

Descriptor bindUdp(quint32 address, quint16 port, bool shared)
{
    return bound(SOCK_DGRAM, address, port, shared);
}

Descriptor acceptConnection(const Descriptor& listener)
{
    Descriptor connection(accept4(listener.number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (connection)
        switchOn(connection, IPPROTO_TCP, TCP_NODELAY);
    return connection;
}

quint16 localPort(const Descriptor& socket)
{
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(socket.number(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

bool PseudoTerminal::open()
{
    constexpr int Flags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    cardEnd = Descriptor(posix_openpt(Flags));
    char path[64];
    if (!cardEnd || grantpt(cardEnd.number()) != 0 || unlockpt(cardEnd.number()) != 0
        || ptsname_r(cardEnd.number(), path, sizeof path) != 0)
        return false;

    name = QString::fromLocal8Bit(path);
    programEnd = Descriptor(::open(path, Flags));
    termios settings{};
    if (!programEnd || tcgetattr(programEnd.number(), &settings) != 0)
        return false;
    // A terminal would echo the card's replies back to it.
    cfmakeraw(&settings);
    return tcsetattr(programEnd.number(), TCSANOW, &settings) == 0;
}

bool PseudoTerminal::runsAt(int baud) const
{
    static const QMap<int, speed_t> speeds{
        {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    termios settings{};
    return !speeds.contains(baud) || tcgetattr(programEnd.number(), &settings) != 0
           || cfgetospeed(&settings) == speeds[baud];
}

} // namespace card
