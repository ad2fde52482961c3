/*
 * Owns the network client and the entity registry built on it, and gives the session one place to
 * arm a deadline and report status. Both ways of awaiting a request end in `Arm`, which sets the
 * expiry, starts the watch and publishes the stage. If the client cannot be created, the reason is
 * kept and `Client` raises it when asked.
 */
#include "session/runtime/session_context.hpp"

#include "base/log.hpp"
#include "base/type_name.hpp"
#include "engine/scene/engine.hpp"

#include <algorithm>

namespace quarne::session {
namespace {

constexpr double MinTimeoutSeconds = 1;

}  // namespace

void SessionContext::CreateClient() {
    try {
        client = std::make_unique<ZeltoClient>();
        entities = std::make_unique<ReplicatedEntityRegistry>(*client);
    } catch (const base::Error& error) {
        whyUnavailable = base::Format("The network library cannot be used: {0}", error.what());
        base::LogError("[ZELTO] {0}", whyUnavailable);
    }
}

void SessionContext::DisposeClient() {
    // The registry was built on the client, so it goes first.
    entities.reset();
    client.reset();
}

ZeltoClient& SessionContext::Client() const {
    if (!client)
        throw base::InvalidOperation(whyUnavailable);
    return *client;
}

double SessionContext::Now() const {
    return Engine.Time().UnscaledNow;
}

void SessionContext::Publish(const std::string& status) const {
    base::LogInfo("[ZELTO] {0}", status);
    Events.StatusChanged.ForEachHandler([&](const auto& observer) {
        // The catch sits inside the loop, so one observer that throws does not keep the status
        // from the next.
        try {
            observer(status);
        } catch (const std::exception& error) {
            base::LogError("[ZELTO] StatusChanged observer failed: {0}: {1}", base::TypeName(observer.target_type()),
                           base::DescribeError(error));
        }
    });
}

void SessionContext::AwaitSignInStep(std::uint64_t requestId, std::string stage, double timeoutSeconds) {
    Arm({.RequestId = requestId, .Stage = std::move(stage), .FatalToLogin = true}, timeoutSeconds);
}

std::uint64_t SessionContext::Await(std::uint64_t requestId, std::string stage) {
    Arm({.RequestId = requestId, .Stage = std::move(stage)}, Settings.CharacterRequestTimeoutSeconds);
    return requestId;
}

void SessionContext::Arm(PendingRequest request, double timeoutSeconds) {
    // A limit under one second is raised: 0.2 asked for at time 50 expires at 51.
    const double timeout = std::max(timeoutSeconds, MinTimeoutSeconds);
    request.ExpiresAt = Now() + timeout;
    ConnectionFailureRaised = false;
    // The request is copied here because the status line still reads its stage.
    Deadline.Arm(request, Now());
    Publish("Network stage: {0}; request={1}; timeout={2:0.0}s", request.Stage, request.RequestId, timeout);
}

}  // namespace quarne::session
