/*
 * Maps each message kind to the way it travels: delivery class, channel, priority and coalesce
 * key. The second function then reads the finished policy, not the kind, to decide whether a
 * refused message is an error.
 */
#include "session/client/outbound_policy.hpp"

namespace quarne::session {
namespace {

using enum protocol::DeliveryClass;
using enum protocol::TransportChannel;
using Priority = TransportPriority;

// Counting starts at 1 because 0 in a policy means that messages are never replaced.
enum CoalesceKey : std::uint64_t { MovementKey = 1, HeartbeatKey, PingKey, FeedbackKey };

}  // namespace

OutboundPolicy ResolveOutboundPolicy(protocol::MessageKind kind) {
    switch (kind) {
        using enum protocol::MessageKind;
    // Unreliable, but the library repeats a critical message until it is answered.
    case AuthLogin:
    case AuthRegister:
    case ZoneConnect: return {Unreliable, SessionControl, Priority::Critical};
    case CharacterSelect:
    case CharacterRelease: return {ReliableOrdered, SessionControl, Priority::Critical};
    case CharacterList:
    case CharacterCreate: return {ReliableOrdered, GameplayOperations, Priority::Critical};
    case GatherRequest:
    case InventoryGet:
    case InventoryMove:
    case InventorySplit: return {ReliableOrdered, GameplayOperations, Priority::Reliable};
    case ReplicationResyncRequest: return {ReliableUnordered, SessionControl, Priority::Critical};
    // Newer input may replace waiting input, so just the latest command needs to leave the queue.
    case MovementInput: return {UnreliableSequenced, RealtimeInput, Priority::Realtime, MovementKey};
    case ZoneHeartbeat: return {UnreliableSequenced, SessionControl, Priority::Realtime, HeartbeatKey};
    case Ping: return {Unreliable, TransportControl, Priority::Realtime, PingKey};
    case ReplicationDeliveryFeedback: return {UnreliableSequenced, TransportControl, Priority::Background, FeedbackKey};
    // A kind without a case of its own is sent reliably, so its refusal counts as an error.
    default: return {ReliableUnordered, GameplayOperations, Priority::Reliable};
    }
}

bool MustNotBeDropped(const OutboundPolicy& policy) {
    // The priority is tested as well because a login is critical although its delivery class is
    // unreliable.
    return policy.Priority == Priority::Critical || policy.DeliveryClass == ReliableUnordered ||
           policy.DeliveryClass == ReliableOrdered;
}

}  // namespace quarne::session
