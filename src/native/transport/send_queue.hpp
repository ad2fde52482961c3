#pragma once

#include "native/transport/message.hpp"

#include <array>
#include <deque>

namespace quarne::native {

/// The messages that wait for their first sending: the most urgent first, and otherwise in the order they came.
class SendQueue {
public:
    /// Puts a sequenced message in the place of a waiting one with the same coalescing key, if there is one.
    bool TryCoalesce(Message& message);
    /// Gives up one message that is neither reliable nor as urgent as this, if there is one.
    bool TryEvictBelow(Priority urgency);
    void Push(Message message);
    Message Pop();

    std::size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }

private:
    std::array<std::deque<Message>, static_cast<int>(Priority::Background) + 1> lanes;
};

}  // namespace quarne::native
