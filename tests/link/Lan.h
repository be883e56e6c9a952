#pragma once

#include "link/wire/HostPorts.h"
#include "link/wire/Ipv4.h"

#include <optional>

/// While one lives, the test's private network has an interface besides loopback, for cards to live on.
class Lan
{
public:
    static constexpr quint32 CardIp = ipv4(10, 9, 2, 7);
    static constexpr quint32 OtherCardIp = ipv4(10, 9, 2, 8);

    /// Without \a defaultRoute, as on a computer cabled straight to its sign, only the network's own
    /// addresses can be reached.
    explicit Lan(bool defaultRoute = true);
    ~Lan();
    Q_DISABLE_COPY_MOVE(Lan)

    /// False where the system lets a test make no interfaces.
    explicit operator bool() const { return m_ports.has_value(); }

private:
    std::optional<HostPorts::Override> m_ports;
};

QNetworkAddressEntry addressEntry(const QString& ip);
