#include "sandbox/faulty_link.hpp"

namespace quarne::sandbox {

void FaultyLink::Put(const Parcel& parcel, Time now) {
    if (Happens(faults.Loss) || (faults.Loses && faults.Loses(parcel.Datagram, parcel.Peer)))
        return;
    std::uniform_int_distribution<Time::rep> jitter(0, Time(faults.Jitter).count());
    for (int copies = Happens(faults.Duplicates) ? 2 : 1; copies > 0; --copies)
        underWay.emplace(now + faults.Delay + Time(jitter(random)), parcel);
}

std::optional<FaultyLink::Parcel> FaultyLink::TryTake(Time now) {
    if (NextDeadline() > now)
        return std::nullopt;
    return std::move(underWay.extract(underWay.begin()).mapped());
}

}  // namespace quarne::sandbox
