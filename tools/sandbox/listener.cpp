/*
 * Runs a service on its own thread. Each turn of Serve moves datagrams from the socket through the
 * inbound link to the service, lets the service update, and sends its answers through the outbound
 * link. The time that Serve returns bounds the wait before the next turn. The mutex is held for a
 * whole turn, so Pause takes effect between turns.
 */
#include "sandbox/listener.hpp"

#include "base/log.hpp"

namespace quarne::sandbox {
namespace {

/// Then the service gets its turn, so that a flood cannot stop its clock.
constexpr int DatagramsPerTurn = 32;

// Only the server's own datagrams may have followers, so the inbound copy loses that hook.
LinkFaults Inbound(LinkFaults faults) {
    faults.Follows = {};
    return faults;
}

}  // namespace

Listener::Listener(Service& served, std::uint16_t port, const LinkFaults& faults)
    : service(served),
      socket(native::UdpSocket::BoundTo(native::SocketAddress::TryParse(std::string(LoopbackHost), port).value())),
      inbound(Inbound(faults)), outbound(faults), thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested())
              waiter.Wait(&socket, Serve());
      }) {}

Listener::~Listener() {
    thread.request_stop();
    // Wakes the thread from its wait so that it sees the stop request. The jthread, declared last,
    // is then joined before the members it uses are destroyed.
    waiter.Wake();
}

void Listener::SetFaults(const LinkFaults& faults) {
    const auto paused = Pause();
    inbound.SetFaults(Inbound(faults));
    outbound.SetFaults(faults);
}

Time Listener::Serve() {
    const std::scoped_lock lock(mutex);
    native::SocketAddress sender;
    for (int count = 0; count < DatagramsPerTurn; ++count) {
        const auto datagram = socket.TryReceive(&sender);
        if (!datagram)
            break;
        inbound.Put({{datagram->begin(), datagram->end()}, sender}, native::Now());
    }

    // Read after the receiving loop, so that datagrams put in without delay are already due in
    // this turn.
    const auto now = native::Now();
    Service::Parcels outgoing;
    while (const auto parcel = inbound.TryTake(now)) {
        try {
            service.Receive(*parcel, now, outgoing);
        } catch (const base::Error& error) {
            base::LogWarning("Ignored a datagram: {0}", error.what());
        }
    }
    const auto nextUpdate = service.Update(now, outgoing);

    for (const auto& parcel : outgoing)
        outbound.Put(parcel, now);
    while (const auto parcel = outbound.TryTake(now))
        socket.SendTo(parcel->Peer, parcel->Datagram);
    return std::min({nextUpdate, inbound.NextDeadline(), outbound.NextDeadline()});
}

}  // namespace quarne::sandbox
