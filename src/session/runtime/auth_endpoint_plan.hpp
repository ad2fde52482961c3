#pragma once

#include "protocol/records/auth.hpp"

#include <optional>

namespace quarne::session {

/// The endpoints at which a sign-in looks for the authentication server, one after the other.
class AuthEndpointPlan {
public:
    /// The endpoint that worked last time, then the resolved address, then the configured host; each at most once.
    void Start(const protocol::ZoneEndpoint& configured, const std::optional<std::string>& resolvedAddress);
    /// Moves to the next candidate. False when there is none, or the plan was stopped.
    bool Advance();
    void Stop() { running = false; }
    /// Ends the plan, and keeps the present candidate for the next one.
    void Succeed();

    const std::vector<std::string>& Candidates() const { return candidates; }
    const std::string& Current() const { return current; }
    /// "2/3"
    std::string Progress() const;
    bool HasAnother() const { return tried < candidates.size(); }

private:
    void Add(std::string candidate);

    std::vector<std::string> candidates;
    std::size_t tried = 0;
    std::string current;
    std::string lastSuccessful;
    bool running = false;
};

}  // namespace quarne::session
