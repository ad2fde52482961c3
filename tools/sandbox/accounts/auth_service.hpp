#pragma once

#include "sandbox/accounts/account_store.hpp"
#include "sandbox/accounts/ticket_office.hpp"
#include "sandbox/listener.hpp"

namespace quarne::sandbox {

/// Registers accounts and signs them in. It keeps no connections, only the answers that may be asked for again.
class AuthService : public Service {
public:
    AuthService(AccountStore& accountStore, TicketOffice& ticketOffice, std::uint16_t zonePort)
        : accounts(accountStore), tickets(ticketOffice), zone{std::string(LoopbackHost), zonePort} {}

    void Receive(const FaultyLink::Parcel& parcel, Time now, Parcels& outgoing) override;
    Time Update(Time now, Parcels& outgoing) override;

private:
    struct Answer {
        base::Bytes Datagram;
        std::string Ticket;
        Time ForgetAt{};
    };
    /// The sender, the request id and a digest of the request.
    using RequestKey = std::tuple<native::SocketAddress, std::uint64_t, std::string>;

    Answer Decide(const protocol::DecodedDatagram& request, Time now);
    Answer Grant(const protocol::DecodedDatagram& request, Time now);

    AccountStore& accounts;
    TicketOffice& tickets;
    protocol::ZoneEndpoint zone;
    std::map<RequestKey, Answer> answers;
};

}  // namespace quarne::sandbox
