#pragma once

#include "sandbox/accounts/ticket_office.hpp"
#include "sandbox/listener.hpp"
#include "sandbox/zone/world.hpp"

namespace quarne::sandbox {

/// Admits clients by their tickets, carries their connections and keeps the world's time.
class ZoneService : public Service {
public:
    ZoneService(World& zone, TicketOffice& ticketOffice) : world(zone), tickets(ticketOffice) {}

    void Receive(const FaultyLink::Parcel& parcel, Time now, Parcels& outgoing) override;
    Time Update(Time now, Parcels& outgoing) override;

private:
    void Admit(const native::SocketAddress& address, std::uint64_t requestId, base::ByteSpan payload, Time now);
    void StepWorld(Time now);
    void DropSilentSessions(Time now);

    World& world;
    TicketOffice& tickets;
    Time nextTickAt{};
};

}  // namespace quarne::sandbox
