/*
 * Holds one watched request and the time of its next wait line; the caller supplies the clock, and
 * expiry does not end the watch by itself.
 */
#include "session/runtime/request_deadline.hpp"

#include <utility>

namespace quarne::session {
namespace {

constexpr double WaitLineSeconds = 1;

}  // namespace

void RequestDeadline::Arm(PendingRequest request, double now) {
    pending = std::move(request);
    // The first turn is due at once; taken at 10.0, it puts the next at 11.0.
    nextWaitLineAt = now;
}

std::optional<PendingRequest> RequestDeadline::Clear() {
    unwatchedStage.clear();
    return std::exchange(pending, std::nullopt);
}

std::optional<PendingRequest> RequestDeadline::Complete(std::uint64_t requestId) {
    // A reply with another id returns nothing and leaves the watch running.
    return pending && pending->RequestId == requestId ? Clear() : std::nullopt;
}

bool RequestDeadline::TakeWaitLineTurn(double now) {
    if (!pending || now < nextWaitLineAt)
        return false;
    nextWaitLineAt = now + WaitLineSeconds;
    return true;
}

}  // namespace quarne::session
