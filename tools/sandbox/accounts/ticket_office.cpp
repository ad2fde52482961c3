/*
 * Keeps admission tickets in one map under a mutex. Issue files a principal under a random token,
 * and a successful Redeem takes it out again. Stale entries are swept only when another ticket is
 * issued.
 */
#include "sandbox/accounts/ticket_office.hpp"

#include "sandbox/accounts/password.hpp"
#include "sandbox/refusal.hpp"

#include <ctime>

namespace quarne::sandbox {
namespace {

// Serves as both validity and grace period: a ticket issued at 0 s can be redeemed before 60 s,
// and an Issue after 120 s erases it.
constexpr std::chrono::seconds TicketLife{60};

}  // namespace

std::string TicketOffice::Issue(const protocol::VerifiedAuthPrincipal& principal, native::Time now) {
    const std::scoped_lock lock(mutex);
    // An expired ticket is kept for a while, so that its holder can be told what happened.
    std::erase_if(tickets, [now](const auto& entry) { return entry.second.ExpiresAt + TicketLife < now; });
    return tickets.emplace(RandomToken(), Ticket{principal, now + TicketLife}).first->first;
}

protocol::VerifiedAuthPrincipal TicketOffice::Redeem(const std::string& ticket, native::Time now) {
    const std::scoped_lock lock(mutex);
    const auto found = tickets.find(ticket);
    Require(found != tickets.end(), RejectCode::InvalidTicket);
    // Checked before the extraction, so a late ticket stays in the map and a retry gets
    // TicketExpired again until the sweep.
    Require(now < found->second.ExpiresAt, RejectCode::TicketExpired);
    return tickets.extract(found).mapped().Principal;
}

bool TicketOffice::IsOutstanding(const std::string& ticket) const {
    const std::scoped_lock lock(mutex);
    return tickets.contains(ticket);
}

std::uint64_t UnixSeconds() {
    return static_cast<std::uint64_t>(std::time(nullptr));
}

}  // namespace quarne::sandbox
