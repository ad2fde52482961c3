/*
 * Simulates a bad link with a queue ordered by due time. Put drops a datagram or files one or more
 * copies of it under future times, and TryTake hands out the earliest that is due. The caller
 * supplies the time to both.
 */
#include "sandbox/faulty_link.hpp"

namespace quarne::sandbox {

void FaultyLink::Put(const Parcel& parcel, Time now) {
    if (Happens(faults.Loss) || (faults.Loses && faults.Loses(parcel.Datagram, parcel.Peer)))
        return;
    std::uniform_int_distribution<Time::rep> jitter(0, Time(faults.Jitter).count());
    // Each copy draws its own jitter: with a delay of 100 ms and a jitter of 50, two copies fall
    // due independently 100 to 150 ms from now.
    for (int copies = Happens(faults.Duplicates) ? 2 : 1; copies > 0; --copies)
        underWay.emplace(now + faults.Delay + Time(jitter(random)), parcel);
    if (Happens(faults.Damaged))
        underWay.emplace(now + faults.Delay + Time(jitter(random)), Parcel{Damage(parcel.Datagram), parcel.Peer});
    if (faults.Follows) {
        for (auto& follower : faults.Follows(parcel.Datagram))
            underWay.emplace(now + faults.Delay, Parcel{std::move(follower), parcel.Peer});
    }
}

base::Bytes FaultyLink::Damage(base::Bytes datagram) {
    if (datagram.empty())
        return datagram;
    // Needs the check for empty input above, since size() - 1 would wrap. A cut at such a place
    // always shortens the datagram, possibly to nothing.
    std::uniform_int_distribution<std::size_t> place(0, datagram.size() - 1);
    if (Happens(0.5)) {
        datagram.resize(place(random));
        return datagram;
    }
    std::uniform_int_distribution<int> value(0, 255);
    for (int count = std::uniform_int_distribution(1, 4)(random); count > 0; --count)
        datagram[place(random)] = static_cast<std::uint8_t>(value(random));
    return datagram;
}

std::optional<FaultyLink::Parcel> FaultyLink::TryTake(Time now) {
    // An empty queue reports Never, so this also guards the begin() below.
    if (NextDeadline() > now)
        return std::nullopt;
    return std::move(underWay.extract(underWay.begin()).mapped());
}

}  // namespace quarne::sandbox
