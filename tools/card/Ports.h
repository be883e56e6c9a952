#pragma once

// The system's sockets and pseudo-terminals. The card uses them directly: it runs on a plain thread, and is
// to stay a peer that shares no input or output code with the program.

#include <QString>

#include <utility>

namespace card {

/// Owns a file descriptor.
class Descriptor
{
public:
    explicit Descriptor(int number = -1)
        : m_number(number)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_number(std::exchange(other.m_number, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor();

    int number() const { return m_number; }
    explicit operator bool() const { return m_number >= 0; }

private:
    int m_number;
};

// These return no descriptor, and leave the reason in errno, when they fail. None of the descriptors blocks.
Descriptor listenOnTcp(quint32 address, quint16 port);
/// With \a shared, other cards may bind the same address.
Descriptor bindUdp(quint32 address, quint16 port, bool shared);
Descriptor acceptConnection(const Descriptor& listener);

quint16 localPort(const Descriptor& socket);

/// A serial line whose other end a program opens by name.
struct PseudoTerminal
{
    bool open();

    /// Whether the program has set its end to that rate; true for a rate that terminals have no name for.
    bool runsAt(int baud) const;

    Descriptor cardEnd;
    /// Held open so that the line does not hang up whenever the program closes it.
    Descriptor programEnd;
    QString name;
};

} // namespace card
