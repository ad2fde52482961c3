#pragma once

#include "native/transport/message.hpp"
#include "native/units.hpp"

#include <deque>

namespace quarne::native {

/// Carries the unreliable requests of a sign-in through loss: it repeats each until an answer with its id arrives.
class RequestRepeater {
public:
    /// Only critical, unreliable messages are repeated.
    void Watch(const Message& request, Time now);
    /// False for a further answer to a repeated request.
    bool TakeAnswer(std::uint64_t requestId);
    std::vector<Message> TakeDue(Time now);
    Time NextDeadline() const;

private:
    struct Watched {
        Message Request;
        Time NextAt = Never;
        Time Wait{};
        Time GiveUpAt{};
        bool Answered = false;
    };

    std::deque<Watched> requests;
};

}  // namespace quarne::native
