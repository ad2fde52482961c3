#pragma once

#include "base/bytes.hpp"
#include "native/units.hpp"

#include <array>
#include <netinet/in.h>
#include <optional>
#include <string>

namespace quarne::native {

/// An IPv4 or IPv6 address with its port.
struct SocketAddress {
    std::array<std::uint8_t, sizeof(sockaddr_in6)> Bytes{};
    socklen_t Length = sizeof(sockaddr_in6);

    /// Takes only an address written in numbers, and so never blocks.
    static std::optional<SocketAddress> TryParse(const std::string& host, std::uint16_t port);
    /// May block for a long time. Of several addresses, an IPv4 one is preferred.
    static std::optional<SocketAddress> TryResolve(const std::string& host, std::uint16_t port);

    auto operator<=>(const SocketAddress&) const = default;
};

/// An open file of the system, closed with its owner.
class Descriptor {
public:
    /// Raises `IoError`, naming the purpose, for the result of a call that failed.
    Descriptor(int opened, std::string_view purpose);
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int Number() const { return number; }

private:
    int number;
};

/// Never blocks. Sending and receiving never fail either: a datagram that the system refuses is just one more lost.
class UdpSocket {
public:
    /// Hears only that peer. These two raise `IoError`.
    static UdpSocket ConnectedTo(const SocketAddress& peer);
    static UdpSocket BoundTo(const SocketAddress& local);

    void Send(base::ByteSpan datagram) const;
    void SendTo(const SocketAddress& peer, base::ByteSpan datagram) const;
    /// The result is valid until the next call. A datagram that is too long is cut, but stays too long.
    std::optional<base::ByteSpan> TryReceive(SocketAddress* sender = nullptr);

    std::uint16_t LocalPort() const;
    int Number() const { return descriptor.Number(); }

private:
    explicit UdpSocket(const SocketAddress& address);

    Descriptor descriptor;
    std::array<std::uint8_t, 2'048> buffer{};
};

/// Lets a thread sleep until a socket has something, a deadline comes or another thread wakes it.
class Waiter {
public:
    Waiter();

    void Wait(const UdpSocket* socket, Time deadline) const;
    /// Also ends a wait that has yet to begin.
    void Wake() const;

private:
    Descriptor signal;
};

}  // namespace quarne::native
