/*
 * Keeps the session state in step with the messages that the caller queues and polls. One table
 * maps a queued request to the state of waiting for its answer, the other maps a polled reply to
 * the state it leads to, provided its payload decodes. Both routes end in `MoveTo`, which reports
 * a real change as an event.
 */
#include "native/client/session_state.hpp"

#include "protocol/records.hpp"

#include <algorithm>

namespace quarne::native {
namespace {

using enum MessageKind;

template <class Record>
bool Holds(base::ByteSpan payload) {
    // The decoded record is dropped, as only the success of the decoding counts here.
    return TryDecode<Record>(payload).has_value();
}

struct Request {
    MessageKind Kind;
    std::uint32_t State;
};

constexpr Request Requests[] = {
    {AuthLogin, ZELTO_NET_STATE_AUTHENTICATING},
    {AuthRegister, ZELTO_NET_STATE_AUTHENTICATING},
    {ZoneConnect, ZELTO_NET_STATE_ZONE_CONNECTING},
    {CharacterSelect, ZELTO_NET_STATE_CHARACTER_ACTIVATING},
    {CharacterRelease, ZELTO_NET_STATE_CHARACTER_RELEASING},
};

/// The caller makes nothing of a reply that it cannot read, so neither does the state.
struct Reply {
    MessageKind Kind;
    bool (*IsReadable)(base::ByteSpan payload);
    std::uint32_t State;
};

// A rejection leads back to the state before the request: a refused login to the connected
// endpoint, a refused release to the active character.
constexpr Reply Replies[] = {
    {AuthGranted, Holds<protocol::AuthGranted>, ZELTO_NET_STATE_AUTHENTICATED},
    {AuthRejected, Holds<protocol::Rejected>, ZELTO_NET_STATE_ENDPOINT_CONNECTED},
    {ZoneAccepted, Holds<protocol::ZoneAccepted>, ZELTO_NET_STATE_ZONE_CONNECTED},
    {ZoneRejected, Holds<protocol::Rejected>, ZELTO_NET_STATE_AUTHENTICATED},
    {CharacterActivated, Holds<protocol::CharacterActivated>, ZELTO_NET_STATE_CHARACTER_ACTIVE},
    {CharacterRejected, Holds<protocol::Rejected>, ZELTO_NET_STATE_ZONE_CONNECTED},
    {CharacterReleased, Holds<protocol::CharacterReleased>, ZELTO_NET_STATE_ZONE_CONNECTED},
    {CharacterReleaseRejected, Holds<protocol::Rejected>, ZELTO_NET_STATE_CHARACTER_ACTIVE},
};

}  // namespace

void SessionState::NoteQueued(MessageKind kind) {
    // A kind without an entry leaves the state as it is.
    if (const auto* request = std::ranges::find(Requests, kind, &Request::Kind); request != std::end(Requests))
        MoveTo(request->State);
}

void SessionState::NotePolled(const Arrival& arrival) {
    const auto kind = arrival.Header.Kind;
    const auto* reply = std::ranges::find(Replies, kind, &Reply::Kind);
    if (reply == std::end(Replies) || !reply->IsReadable(arrival.Payload()))
        return;
    // Only these two replies change the flag. A new grant after `ZoneAccepted` clears it, so a
    // later `CharacterReleased` leads to the authenticated state and not to the table's zone
    // state.
    if (kind == AuthGranted || kind == ZoneAccepted)
        inZone = kind == ZoneAccepted;
    MoveTo(kind == CharacterReleased && !inZone ? std::uint32_t{ZELTO_NET_STATE_AUTHENTICATED} : reply->State);
}

void SessionState::Restart() {
    inZone = false;
    MoveTo(ZELTO_NET_STATE_ENDPOINT_CONNECTED);
}

void SessionState::MoveTo(std::uint32_t state) {
    // The event carries the new state and the old one, so `current` may only be overwritten after
    // the push.
    if (state != current)
        events.Push({.EventKind = ZELTO_NET_EVENT_SESSION_CHANGED, .Value0 = state, .Value1 = current});
    current = state;
}

}  // namespace quarne::native
