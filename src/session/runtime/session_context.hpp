#pragma once

#include "base/format.hpp"
#include "ports/session_events.hpp"
#include "session/client/zelto_client.hpp"
#include "session/replicated_entity_registry.hpp"
#include "session/runtime/host_resolver.hpp"
#include "session/runtime/request_deadline.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::session {

struct SessionSettings {
    std::string AuthHost = "127.0.0.1";
    std::uint16_t AuthPort = 7001;
    int MaxDatagramsPerFrame = 256;
    /// The least time between two reports of delivered replication.
    double ReplicationFeedbackSeconds = 0.2;
    /// For registration, login, joining the zone and the character list.
    double BootstrapRequestTimeoutSeconds = 10;
    /// For every later request.
    double CharacterRequestTimeoutSeconds = 10;
    /// Runs on a worker.
    std::function<std::vector<std::string>(const std::string& host)> ResolveHost = ResolveHostAddresses;
};

/// The ports' events, and those that no port offers.
struct RuntimeEvents : ports::SessionEvents {
    base::Signal<protocol::GatherAccepted> GatherAccepted;
    base::Signal<protocol::ZoneHeartbeatAck> HeartbeatAcknowledged;
    base::Signal<ZeltoProtocolFault> ProtocolFaulted;
    base::Signal<protocol::DecodedReplicationBatch> ReplicationReceived;
};

/// What the parts of a session share: the request client, the registry, the deadline, the clock and the status lines.
///
/// There is no client when the network library could not be used, and none after the session has ended.
class SessionContext {
public:
    explicit SessionContext(engine::Engine& owner) : Engine(owner) {}

    /// A failure is logged, and told to whoever needs the client later.
    void CreateClient();
    void DisposeClient();

    ZeltoClient* FindClient() const { return client.get(); }
    ReplicatedEntityRegistry* FindEntities() const { return entities.get(); }
    /// Raises `InvalidOperation` when there is none.
    ZeltoClient& Client() const;
    const std::string& WhyUnavailable() const { return whyUnavailable; }

    ports::ZeltoClientState State() const { return client ? client->State() : ports::ZeltoClientState::Created; }
    bool IsInWorld() const { return State() == ports::ZeltoClientState::CharacterActive; }

    /// In seconds, which pausing or slowing the game does not affect.
    double Now() const;

    /// Logs a status line and raises `StatusChanged`. It must never hold a password, a ticket or a token.
    void Publish(const std::string& status) const;
    void Publish(std::string_view pattern, const auto& first, const auto&... rest) const {
        Publish(base::Format(pattern, first, rest...));
    }

    /// Arms the deadline for a step of the sign-in, which fails with it.
    void AwaitSignInStep(std::uint64_t requestId, std::string stage, double timeoutSeconds);
    /// Arms it for any later request, and returns the id.
    std::uint64_t Await(std::uint64_t requestId, std::string stage);

    engine::Engine& Engine;
    SessionSettings Settings;
    RuntimeEvents Events;
    RequestDeadline Deadline;
    /// A network failure is raised once; a new request, sign-in or activation allows the next.
    bool ConnectionFailureRaised = false;

private:
    void Arm(PendingRequest request, double timeoutSeconds);

    std::unique_ptr<ZeltoClient> client;
    std::unique_ptr<ReplicatedEntityRegistry> entities;
    std::string whyUnavailable = "The network session has ended.";
};

}  // namespace quarne::session
