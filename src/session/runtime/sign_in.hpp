#pragma once

#include "session/runtime/auth_endpoint_plan.hpp"
#include "session/runtime/auth_host_lookup.hpp"
#include "session/runtime/session_context.hpp"

namespace quarne::session {

struct SignInRequest {
    std::string Login;
    std::string Password;
    bool RegisterFirst = false;
    std::function<void()> Completed;
    std::function<void(const std::string& message)> Failed;
};

/// The road from a name and a password to the character list: the host's address, one endpoint after the other,
/// registration, login, the revision gate and the zone. It is complete when a character becomes active.
class SignIn {
public:
    using FailureReport = std::function<void(const std::string& message)>;

    /// `onUnreachable` hears why no request could be sent at all.
    SignIn(SessionContext& shared, FailureReport onUnreachable);

    void Start(SignInRequest wanted);
    void PollLookup() { lookup.Poll(); }
    /// False when no endpoint is left to try.
    bool TryStartNextCandidate(std::string_view reason);

    /// Whether the present sign-in has entered the zone and has not failed. Replies about characters count only then.
    bool IsInZone() const { return inZone; }
    std::uint64_t ZoneContentRevision() const { return zoneContentRevision; }
    const std::string& ZoneContentChecksum() const { return zoneContentChecksum; }

    void OnRegistered(const ports::ZeltoResponse<protocol::AuthRegistered>& reply);
    void OnGranted(const protocol::AuthGranted& grant);
    void OnZoneAccepted(const protocol::ZoneAccepted& zone);
    void Succeed();

    /// From now on, replies to what was sent change nothing.
    void Stop();
    /// Stops, and returns the means to tell the caller why. It is a separate step, so that observers of the failure
    /// may start another sign-in in between.
    [[nodiscard]] FailureReport Abandon();
    /// Stops, and forgets the zone and the caller.
    void Reset();

private:
    void StartPlan(const std::optional<std::string>& address);
    bool TryConnectToCandidate(std::string_view reason);
    void SendCredentials();
    void ConfigureRevisionGate();

    SessionContext& context;
    FailureReport unreachable;
    SignInRequest request;
    /// As configured when the sign-in started.
    protocol::ZoneEndpoint authEndpoint;
    AuthHostLookup lookup;
    AuthEndpointPlan plan;
    bool inZone = false;
    std::uint64_t zoneContentRevision = 0;
    std::string zoneContentChecksum;
};

}  // namespace quarne::session
