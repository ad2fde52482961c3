/*
 * Keeps copies of sign-in requests and hands them out again on a growing schedule until they are
 * answered or too old. Watch adds a request, TakeDue returns those to send now, and TakeAnswer
 * stops the repeats. Answered entries stay in the list, since they are what exposes a second
 * answer.
 */
#include "native/transport/request_repeater.hpp"

#include <utility>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;

constexpr Time FirstWait = 250ms;
constexpr Time LongestWait = 1s;
constexpr Time Patience = 10s;
constexpr std::size_t MostRequests = 64;

}  // namespace

void RequestRepeater::Watch(const Message& request, Time now) {
    if (request.Via.Urgency != Priority::Critical || request.Via.Delivery != DeliveryClass::Unreliable ||
        request.RequestId == 0)
        return;
    std::erase_if(requests, [&](const Watched& watched) { return watched.Request.RequestId == request.RequestId; });
    if (requests.size() == MostRequests)
        requests.pop_front();
    requests.push_back({request, now + FirstWait, FirstWait, now + Patience});
}

bool RequestRepeater::TakeAnswer(std::uint64_t requestId) {
    for (auto& watched : requests) {
        if (watched.Request.RequestId == requestId) {
            watched.NextAt = Never;
            watched.Request.Payload = {};  // It may hold a password.
            return !std::exchange(watched.Answered, true);
        }
    }
    // An id that was not watched, or was pushed out by newer requests, counts as a first answer.
    return true;
}

std::vector<Message> RequestRepeater::TakeDue(Time now) {
    std::vector<Message> due;
    for (auto& watched : requests) {
        if (watched.NextAt > now)
            continue;
        if (now < watched.GiveUpAt)
            due.push_back(watched.Request);
        // A request watched at 0 is due at 250, 750 and 1750 ms, then every second up to 9750 ms.
        watched.Wait = std::min(2 * watched.Wait, LongestWait);
        watched.NextAt = now < watched.GiveUpAt ? now + watched.Wait : Never;
    }
    return due;
}

Time RequestRepeater::NextDeadline() const {
    auto next = Never;
    for (const auto& watched : requests)
        next = std::min(next, watched.NextAt);
    return next;
}

}  // namespace quarne::native
