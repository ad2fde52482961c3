#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quarne::session {

struct PendingRequest {
    std::uint64_t RequestId = 0;
    /// What is being waited for, in words.
    std::string Stage;
    bool FatalToLogin = false;
    double ExpiresAt = 0;
};

/// Watches the one request that the session is waiting for. Arming it for another forgets the first.
class RequestDeadline {
public:
    void Arm(PendingRequest request, double now);
    /// Names a wait that has a limit of its own.
    void ShowStage(std::string stage) { unwatchedStage = std::move(stage); }

    /// Both end the watch and return what was watched; `Complete` only when it is that request.
    std::optional<PendingRequest> Clear();
    std::optional<PendingRequest> Complete(std::uint64_t requestId);

    const std::optional<PendingRequest>& Pending() const { return pending; }
    const std::string& Stage() const { return pending ? pending->Stage : unwatchedStage; }
    bool IsFatalToLogin() const { return pending && pending->FatalToLogin; }
    bool HasExpired(double now) const { return pending && now >= pending->ExpiresAt; }

    /// True once a second while a request is watched.
    bool TakeWaitLineTurn(double now);

private:
    std::optional<PendingRequest> pending;
    std::string unwatchedStage;
    double nextWaitLineAt = 0;
};

}  // namespace quarne::session
