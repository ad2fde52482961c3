#pragma once

#include "native/transport/connection.hpp"
#include "sandbox/faulty_link.hpp"

#include <functional>

namespace quarne::tests {

/// Two connections with a bad network between them, on a clock that the caller steps. Every run is the same.
struct SimulatedPath {
    explicit SimulatedPath(const sandbox::LinkFaults& faults, native::Sequence first = 1)
        : Sender(native::DefaultConfig, first), Receiver(native::DefaultConfig, first), Forth(faults, 1),
          Back(faults, 2) {}

    /// Lets a millisecond pass, and returns what the receiver was handed.
    std::vector<native::Arrival> Step() {
        Now += std::chrono::milliseconds(1);
        Carry(Receiver, Back, Sender);
        return Carry(Sender, Forth, Receiver);
    }

    native::Connection Sender;
    native::Connection Receiver;
    sandbox::FaultyLink Forth;
    sandbox::FaultyLink Back;
    native::Time Now{};

private:
    std::vector<native::Arrival> Carry(native::Connection& from, sandbox::FaultyLink& link, native::Connection& to) {
        // Only when it asks to be, so that a deadline it forgets shows as a message that never comes.
        if (from.NextDeadline() <= Now) {
            for (auto& datagram : from.Flush(Now))
                link.Put({std::move(datagram)}, Now);
        }
        std::vector<native::Arrival> arrivals;
        while (const auto parcel = link.TryTake(Now)) {
            for (auto& arrival : to.Receive(parcel->Datagram, Now))
                arrivals.push_back(std::move(arrival));
        }
        return arrivals;
    }
};

/// A message without a payload, told apart by its request id.
inline native::Message Numbered(std::uint64_t requestId, native::DeliveryClass delivery,
                                native::Priority urgency = native::Priority::Realtime, std::uint64_t coalesceKey = 0) {
    return {protocol::MessageKind::GatherRequest,
            {delivery, native::TransportChannel::GameplayOperations, urgency, coalesceKey},
            requestId};
}

}  // namespace quarne::tests
