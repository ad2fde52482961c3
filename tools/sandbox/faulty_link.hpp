#pragma once

#include "native/transport/udp_socket.hpp"

#include <functional>
#include <map>
#include <random>

namespace quarne::sandbox {

using native::Time;

/// What a link does to each datagram, in each direction.
struct LinkFaults {
    double Loss = 0;        ///< 0 to 1.
    double Duplicates = 0;  ///< 0 to 1.
    /// 0 to 1: datagrams that are followed by a damaged copy, with a few bytes overwritten or cut short.
    double Damaged = 0;
    std::chrono::milliseconds Delay{};
    /// Up to this much more delay, which reorders datagrams.
    std::chrono::milliseconds Jitter{};
    /// Picks further datagrams to lose, for a test that leaves nothing to chance. Each direction calls its own copy.
    std::function<bool(base::ByteSpan datagram, const native::SocketAddress& peer)> Loses;
    /// Datagrams to send after one of the server's own, however wrong they are, for a test that has the server say
    /// nonsense. Only the server's direction calls it.
    std::function<std::vector<base::Bytes>(base::ByteSpan datagram)> Follows;
};

/// One direction of a bad network. It has no socket or clock.
class FaultyLink {
public:
    struct Parcel {
        base::Bytes Datagram;
        native::SocketAddress Peer;
    };

    explicit FaultyLink(const LinkFaults& linkFaults = {}, std::uint32_t seed = std::random_device()())
        : faults(linkFaults), random(seed) {}

    void SetFaults(const LinkFaults& linkFaults) { faults = linkFaults; }
    void Put(const Parcel& parcel, Time now);
    std::optional<Parcel> TryTake(Time now);
    Time NextDeadline() const { return underWay.empty() ? native::Never : underWay.begin()->first; }

private:
    bool Happens(double chance) { return std::bernoulli_distribution(chance)(random); }
    base::Bytes Damage(base::Bytes datagram);

    LinkFaults faults;
    std::mt19937 random;
    std::multimap<Time, Parcel> underWay;
};

}  // namespace quarne::sandbox
