#pragma once

#include "engine/scene/task.hpp"
#include "protocol/records/auth.hpp"

namespace quarne::session {

class SessionContext;

/// Finds the address of the authentication host on a worker, and gives up after three seconds.
class AuthHostLookup {
public:
    /// Called once for each lookup. Without an address the transport is left to resolve the name itself.
    using Finished = std::function<void(const std::optional<std::string>& address)>;

    AuthHostLookup(SessionContext& shared, Finished onFinished) : context(shared), finished(std::move(onFinished)) {}

    /// A literal address finishes at once.
    void Begin(const protocol::ZoneEndpoint& endpoint);
    void Poll();
    /// A running lookup goes on, but nobody hears of it.
    void Abandon() { task = {}; }

private:
    std::optional<std::string> TakeAddress();
    std::nullopt_t FallBack(std::string_view problem, std::string_view detail = {}) const;

    SessionContext& context;
    Finished finished;
    std::string host;
    engine::Task<std::vector<std::string>> task;
    double expiresAt = 0;
};

}  // namespace quarne::session
