#pragma once

#include "native/units.hpp"
#include "protocol/records/auth.hpp"

#include <map>
#include <mutex>

namespace quarne::sandbox {

/// The admission tickets that the sign-in server has issued and the zone has yet to take. Any thread may use it.
class TicketOffice {
public:
    std::string Issue(const protocol::VerifiedAuthPrincipal& principal, native::Time now);
    /// A ticket admits once. Raises a `Refusal`.
    protocol::VerifiedAuthPrincipal Redeem(const std::string& ticket, native::Time now);
    bool IsOutstanding(const std::string& ticket) const;

private:
    struct Ticket {
        protocol::VerifiedAuthPrincipal Principal;
        native::Time ExpiresAt{};
    };

    mutable std::mutex mutex;
    std::map<std::string, Ticket> tickets;
};

/// The time of day as the protocol gives it, in seconds since 1970.
std::uint64_t UnixSeconds();

}  // namespace quarne::sandbox
