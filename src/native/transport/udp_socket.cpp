/*
 * Wraps UDP sockets, address look-up and a wake-up signal for a thread that sleeps on a socket.
 * Opening, connecting and binding go through Check and raise IoError, while errors in sending and
 * receiving are swallowed as lost datagrams. Sockets do not block, so the sleeping is done in
 * Waiter::Wait, which polls the socket together with an eventfd that Wake writes to. Addresses are
 * raw bytes with room for either family, viewed as system structures where a call needs them.
 */
#include "native/transport/udp_socket.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <bit>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace quarne::native {
namespace {

/// Room for the frames of a crowded batch, which arrive together. The system may grant less.
constexpr int ReceiveBufferBytes = 4 * 1'024 * 1'024;

// Reads errno, so nothing that may change it can come between the failed call and this.
void Check(int result, std::string_view purpose) {
    if (result < 0)
        throw base::IoError(base::Format("Could not {0}: {1}.", purpose, std::generic_category().message(errno)));
}

const sockaddr* AsSystemAddress(const SocketAddress& address) {
    return reinterpret_cast<const sockaddr*>(address.Bytes.data());
}

/// Both families keep these two fields where IPv6 does.
sockaddr_in6 FamilyAndPortOf(const SocketAddress& address) {
    return std::bit_cast<sockaddr_in6>(address.Bytes);
}

std::optional<SocketAddress> LookUp(const std::string& host, std::uint16_t port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
        return std::nullopt;
    // Frees the list on return, which is why the address is copied out below.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(list, freeaddrinfo);

    const auto* chosen = list;
    // Starts from the first entry and stops at the first IPv4 one. Without any, the first entry
    // stays chosen.
    for (const auto* entry = list; entry && chosen->ai_family != AF_INET; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            chosen = entry;
    }
    SocketAddress address;
    // An IPv4 address fills only part of the array. The rest stays zero, so equal addresses
    // compare equal byte by byte.
    address.Length = std::min(chosen->ai_addrlen, address.Length);
    std::memcpy(address.Bytes.data(), chosen->ai_addr, address.Length);
    return address;
}

}  // namespace

std::optional<SocketAddress> SocketAddress::TryParse(const std::string& host, std::uint16_t port) {
    return LookUp(host, port, AI_NUMERICHOST);
}

std::optional<SocketAddress> SocketAddress::TryResolve(const std::string& host, std::uint16_t port) {
    return LookUp(host, port, 0);
}

Descriptor::Descriptor(int opened, std::string_view purpose) : number(opened) {
    Check(opened, purpose);
}

// The -1 left behind keeps the moved-from object from closing a descriptor that now has another
// owner.
Descriptor::Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

Descriptor::~Descriptor() {
    if (number >= 0)
        close(number);
}

UdpSocket::UdpSocket(const SocketAddress& address)
    : descriptor(socket(FamilyAndPortOf(address).sin6_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0),
                 "open a socket") {
    // The result is not checked, because the socket also works with a smaller buffer.
    setsockopt(Number(), SOL_SOCKET, SO_RCVBUF, &ReceiveBufferBytes, sizeof(ReceiveBufferBytes));
}

UdpSocket UdpSocket::ConnectedTo(const SocketAddress& peer) {
    UdpSocket socket(peer);
    Check(connect(socket.Number(), AsSystemAddress(peer), peer.Length), "connect the socket");
    return socket;
}

UdpSocket UdpSocket::BoundTo(const SocketAddress& local) {
    UdpSocket socket(local);
    // Made before the call to bind, so that formatting cannot disturb errno ahead of Check.
    const auto purpose = base::Format("listen on UDP port {0}", ntohs(FamilyAndPortOf(local).sin6_port));
    Check(bind(socket.Number(), AsSystemAddress(local), local.Length), purpose);
    return socket;
}

// Reporting the refusal also clears it, so the second attempt can go out. It is tried just once.
void UdpSocket::Send(base::ByteSpan datagram) const {
    // A refusal reports the fate of an earlier datagram, and would take this one with it.
    if (send(Number(), datagram.data(), datagram.size(), 0) < 0 && errno == ECONNREFUSED)
        send(Number(), datagram.data(), datagram.size(), 0);
}

void UdpSocket::SendTo(const SocketAddress& peer, base::ByteSpan datagram) const {
    sendto(Number(), datagram.data(), datagram.size(), 0, AsSystemAddress(peer), peer.Length);
}

std::optional<base::ByteSpan> UdpSocket::TryReceive(SocketAddress* sender) {
    SocketAddress from;
    // The length is read as the room available and overwritten with the size of the sender's
    // address.
    const auto length = recvfrom(Number(), buffer.data(), buffer.size(), 0,
                                 reinterpret_cast<sockaddr*>(from.Bytes.data()), &from.Length);
    // Covers an empty queue as well as real errors. A datagram of zero bytes is not among them and
    // comes back as an empty span.
    if (length < 0)
        return std::nullopt;
    if (sender)
        *sender = from;
    return base::ByteSpan(buffer.data(), static_cast<std::size_t>(length));
}

std::uint16_t UdpSocket::LocalPort() const {
    SocketAddress local;
    // For a socket bound to port 0, this yields the port that the system picked.
    Check(getsockname(Number(), reinterpret_cast<sockaddr*>(local.Bytes.data()), &local.Length), "read the port");
    return ntohs(FamilyAndPortOf(local).sin6_port);
}

Waiter::Waiter() : signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "make a wake-up signal") {}

void Waiter::Wait(const UdpSocket* socket, Time deadline) const {
    // A deadline already past becomes a wait of zero, since ppoll rejects a negative timeout.
    const auto wait = std::max(deadline - Now(), Time());
    // The nanosecond field must stay below one second, so 1500 ms is split into 1 s and
    // 500,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
    const timespec timeout{seconds.count(), std::chrono::nanoseconds(wait - seconds).count()};
    // Without a socket the descriptor is -1, an entry that ppoll ignores.
    pollfd watched[] = {{signal.Number(), POLLIN}, {socket ? socket->Number() : -1, POLLIN}};
    ppoll(watched, std::size(watched), deadline == Never ? nullptr : &timeout, nullptr);

    eventfd_t wakeCount = 0;
    // Reading sets the counter back to zero, so several wakes end a single wait. Left unread, it
    // would end every later wait at once.
    if (watched[0].revents != 0)
        eventfd_read(signal.Number(), &wakeCount);
}

void Waiter::Wake() const {
    eventfd_write(signal.Number(), 1);
}

}  // namespace quarne::native
