/*
 * Owns one transport object and finds out by casts which optional roles it plays. Each request is
 * numbered here, then either queued with a transport that frames messages itself or encoded into a
 * whole datagram first. Connection failures are noticed by comparing a remembered generation
 * number with the transport's.
 */
#include "session/client/client_link.hpp"

#include "base/format.hpp"
#include "session/client/outbound_policy.hpp"
#include "session/native/native_udp_transport.hpp"

#include <utility>

namespace quarne::session {

// At its largest value the counter is returned and wraps to 0; the next call lifts it to 1,
// returns 1 and leaves 2.
std::uint64_t NextNonZero(std::uint64_t& counter) {
    if (counter == 0)
        ++counter;
    return counter++;
}

// The casts need `transport` to be declared, and so initialized, before the role pointers. Casting
// a null transport gives null, so the check can wait for the body.
ClientLink::ClientLink(std::unique_ptr<IZeltoDatagramTransport> owned)
    : transport(std::move(owned)), messages(dynamic_cast<IZeltoMessageTransport*>(transport.get())),
      sessionState(dynamic_cast<IZeltoSessionStateTransport*>(transport.get())),
      inventory(dynamic_cast<IZeltoInventoryStateTransport*>(transport.get())),
      movementInput(dynamic_cast<IZeltoMovementInputVerifierTransport*>(transport.get())),
      native(dynamic_cast<NativeUdpTransport*>(transport.get())) {
    if (!transport)
        throw base::InvalidArgument("transport");
}

void ClientLink::Connect(std::string_view endpoint) {
    transport->Connect(endpoint);
    // A new connection counts its failures afresh, so its first may bear a number that was seen before.
    if (native)
        observedFailureGeneration = native->GetLifecycleState().FailureGeneration;
}

std::uint64_t ClientLink::Send(protocol::MessageKind kind, base::ByteSpan payload, std::uint64_t sessionEpoch) {
    const auto requestId = NextNonZero(nextRequestId);
    const auto policy = ResolveOutboundPolicy(kind);
    if (!messages) {
        // Only this path uses the session epoch.
        const protocol::TransportMeta meta{
            .DeliveryClass = policy.DeliveryClass, .Channel = policy.Channel, .SessionEpoch = sessionEpoch};
        transport->Send(protocol::DatagramCodec::EncodeWithTransport(kind, meta, requestId, payload));
    } else if (!messages->QueueMessage(kind, policy, requestId, payload) && MustNotBeDropped(policy)) {
        throw base::InvalidOperation(
            base::Format("ZELT native transport dropped critical/reliable message {0}.", kind));
    }
    // A refused message that may be dropped still uses up its number, which is returned as usual.
    return requestId;
}

std::optional<LifecycleFailureReason> ClientLink::TryConsumeLifecycleFailure() {
    if (!native)
        return std::nullopt;
    const auto lifecycle = native->GetLifecycleState();
    // With 2 observed and 3 reported, the failure is passed on once; the next call finds 3 on both
    // sides.
    if (lifecycle.FailureGeneration == 0 || lifecycle.FailureGeneration == observedFailureGeneration)
        return std::nullopt;
    observedFailureGeneration = lifecycle.FailureGeneration;
    const auto reason = static_cast<LifecycleFailureReason>(lifecycle.FailureReason);
    return reason == LifecycleFailureReason::None ? std::nullopt : std::optional(reason);
}

}  // namespace quarne::session
