#pragma once

#include "native/client/event_queue.hpp"
#include "native/transport/message.hpp"

namespace quarne::native {

/// How far the session has come, as the caller knows it: the state follows the messages that the caller queues and
/// polls, and so is never ahead of them.
class SessionState {
public:
    explicit SessionState(EventQueue& eventQueue) : events(eventQueue) {}

    std::uint32_t Current() const { return current; }
    void NoteQueued(MessageKind kind);
    void NotePolled(const Arrival& arrival);
    /// A connection is new, or its zone was given up.
    void Restart();

private:
    void MoveTo(std::uint32_t state);

    EventQueue& events;
    std::uint32_t current = ZELTO_NET_STATE_CREATED;
    bool inZone = false;
};

}  // namespace quarne::native
