/*
 * Wraps the zelto_net C interface in typed operations on one native handle. Member operations pass
 * a library function to the inherited Call, Query or TryCall, and the Try forms turn one expected
 * status, such as dropped or no data, into false or an empty result. Values are checked here
 * before they cross into the library, and what comes back is converted to the client's own types.
 * The movement functions and the default configuration are static: they call the library directly,
 * without a handle, and look at the status themselves.
 */
#include "session/native/native_udp_transport.hpp"

#include "base/format.hpp"
#include "session/client/endpoint.hpp"
#include "session/native/native_library.hpp"

namespace quarne::session {
namespace {

// Accepts 1 to MaxDatagramBytes, both included. An empty or oversized datagram raises here, before
// the library is called.
void RequireDatagramLength(base::ByteSpan datagram) {
    if (datagram.empty() || datagram.size() > protocol::MaxDatagramBytes)
        throw protocol::WireProtocolException("Datagram length is outside protocol bounds.");
}

// An enum variable can hold a number that no enumerator names, so the value is checked before the
// cast turns it into a plain byte.
std::uint8_t CheckedPriority(TransportPriority priority) {
    if (!base::IsDefined(priority))
        throw base::ArgumentOutOfRange("priority");
    return static_cast<std::uint8_t>(priority);
}

// The kind is cast without a check, so a number unknown to this client arrives as an unnamed
// ClientEventKind. Code that switches on it needs a default branch, as
// ReplicatedEntityRegistry::Handle has.
ClientEvent FromNative(const NativeClientEvent& event) {
    return {static_cast<ClientEventKind>(event.EventKind), event.Flags, event.SubjectId, event.Value0, event.Value1};
}

}  // namespace

// NativeHandle must be built first, because the three stores receive a reference to it. C++ builds
// bases in the order of the class declaration, not of this list, so the handle has to stay the
// first base there. Destruction runs the other way round, and the handle goes last.
NativeUdpTransport::NativeUdpTransport(const std::optional<NativeConfig>& config)
    : NativeHandle(config), NativeInventoryMirror(static_cast<NativeHandle&>(*this)),
      NativeReplicationStore(static_cast<NativeHandle&>(*this)),
      NativeLocalMovement(static_cast<NativeHandle&>(*this)) {}

NativeConfig NativeUdpTransport::DefaultConfig() {
    NativeConfig config{};
    // No handle exists yet that could supply an error text, so the message carries the bare status
    // number.
    if (const auto status = ZELTO_NET(zelto_net_default_config)(&config); status != ZELTO_NET_OK)
        throw base::InvalidOperation(base::Format("zelto_network status={0}", status));
    return config;
}

void NativeUdpTransport::Connect(std::string_view endpoint) {
    RequireEndpoint(endpoint);
    Get();  // A disposed transport says so before it judges the address.
    const auto [host, port] = ParseEndpoint(endpoint);
    // The host goes over as pointer and length, so nothing here depends on a terminating zero.
    Call(ZELTO_NET(zelto_net_connect), host.data(), host.size(), port);
}

void NativeUdpTransport::Send(base::ByteSpan datagram) {
    RequireDatagramLength(datagram);
    Call(ZELTO_NET(zelto_net_send), datagram.data(), datagram.size());
}

// False means that the library reported the datagram as dropped; other failures raise. The length
// and the priority are both checked before the native call is made.
bool NativeUdpTransport::SendWithPolicy(base::ByteSpan datagram, TransportPriority priority,
                                        std::uint64_t coalesceKey) {
    RequireDatagramLength(datagram);
    return TryCall(ZELTO_NET_DROPPED, ZELTO_NET(zelto_net_enqueue), datagram.data(), datagram.size(),
                   CheckedPriority(priority), coalesceKey);
}

bool NativeUdpTransport::QueueMessage(protocol::MessageKind kind, const OutboundPolicy& policy, std::uint64_t requestId,
                                      base::ByteSpan payload) {
    // The options live on the stack and are passed by address for the duration of this call. The
    // payload travels beside them with its own length, which is not measured against the datagram
    // bounds here.
    const NativeMessageOptions options{
        .Kind = static_cast<std::uint16_t>(kind),
        .DeliveryClass = static_cast<std::uint8_t>(policy.DeliveryClass),
        .ChannelId = static_cast<std::uint8_t>(policy.Channel),
        .Priority = CheckedPriority(policy.Priority),
        .RequestId = requestId,
        .CoalesceKey = policy.CoalesceKey,
    };
    return TryCall(ZELTO_NET_DROPPED, ZELTO_NET(zelto_net_queue_message), &options, payload.data(), payload.size());
}

std::optional<std::size_t> NativeUdpTransport::TryReceive(std::span<std::uint8_t> destination) {
    // The size of the waiting datagram is not known before the poll, so the buffer must have room
    // for the largest one, even if a short one arrives.
    if (destination.size() < protocol::MaxDatagramBytes)
        throw base::InvalidArgument("destination", "Receive buffer is smaller than the protocol datagram budget.");
    std::size_t length = 0;
    // The library writes the length through the pointer, and it is read after a successful poll
    // alone. No data is an ordinary outcome and gives an empty result.
    if (!TryCall(ZELTO_NET_NO_DATA, ZELTO_NET(zelto_net_poll), destination.data(), destination.size(), &length))
        return std::nullopt;
    return CheckedLength(length);
}

ports::ZeltoClientState NativeUdpTransport::SessionState() const {
    // The raw number is kept beside the enum so that the error can name a state for which there is
    // no enumerator.
    const auto number = Query(ZELTO_NET(zelto_net_get_client_state));
    const auto state = static_cast<ports::ZeltoClientState>(number);
    if (!base::IsDefined(state))
        throw base::InvalidOperation(base::Format("zelto_network returned unknown client state {0}.", number));
    return state;
}

void NativeUdpTransport::SetSessionEpoch(std::uint64_t epoch) {
    Call(ZELTO_NET(zelto_net_set_session_epoch), epoch);
}

NativeTransportState NativeUdpTransport::GetTransportState() const {
    return Query(ZELTO_NET(zelto_net_get_transport_state));
}

void NativeUdpTransport::ConfigureLifecycle(const NativeLifecycleConfig& config) {
    Call(ZELTO_NET(zelto_net_set_lifecycle_config), &config);
}

NativeLifecycleState NativeUdpTransport::GetLifecycleState() const {
    return Query(ZELTO_NET(zelto_net_get_lifecycle_state));
}

NativeStats NativeUdpTransport::GetStats() const {
    return Query(ZELTO_NET(zelto_net_get_stats));
}

std::optional<ClientEvent> NativeUdpTransport::TryPollClientEvent() {
    NativeClientEvent event{};
    if (!TryCall(ZELTO_NET_NO_DATA, ZELTO_NET(zelto_net_client_poll_event), &event))
        return std::nullopt;
    return FromNative(event);
}

std::optional<ClientEvent> NativeUdpTransport::TryPollClientEvent(std::uint64_t eventMask) {
    // A mask of zero selects no kind of event, so such a poll could not find one. It raises
    // instead of looking like an empty queue.
    if (eventMask == 0)
        throw base::ArgumentOutOfRange("eventMask");
    NativeClientEvent event{};
    if (!TryCall(ZELTO_NET_NO_DATA, ZELTO_NET(zelto_net_client_poll_event_matching), eventMask, &event))
        return std::nullopt;
    return FromNative(event);
}

void NativeUdpTransport::ConfigureRevisionGate(const RevisionGate& gate) {
    // Content and map are set by two separate calls. If the second raises, the first has already
    // been made, so a retry has to run both.
    Call(ZELTO_NET(zelto_net_set_content_revision_gate), gate.ContentRevision, gate.ContentChecksum.data(),
         gate.ContentChecksum.size());
    Call(ZELTO_NET(zelto_net_set_map_revision_gate), gate.WorldRevision, gate.WorldChecksum.data(),
         gate.WorldChecksum.size(), gate.MapPackageVersion, gate.MapChecksum.data(), gate.MapChecksum.size());
}

RevisionMismatch NativeUdpTransport::GetRevisionMismatch() const {
    return static_cast<RevisionMismatch>(Query(ZELTO_NET(zelto_net_get_revision_gate)).LastMismatchFlags);
}

std::optional<MovementKernelOutput> NativeUdpTransport::TryStepMovementKernel(const MovementKernelStep& step) {
    // Both limits are included: 1 and 250 are stepped, while 0 and 251 return empty without
    // calling the library. A failing kernel status also returns empty, so the caller cannot tell
    // the two cases apart.
    if (step.DeltaMillis < MinStepMillis || step.DeltaMillis > MaxStepMillis)
        return std::nullopt;
    const NativeMovementKernelInput input{
        .VelocityXMillimetersPerSecond = step.VelocityX,
        .VelocityYMillimetersPerSecond = step.VelocityY,
        .VelocityZMillimetersPerSecond = step.VelocityZ,
        .Forward = step.Forward,
        .Strafe = step.Strafe,
        .RequestedMode = static_cast<std::uint8_t>(step.Mode),
        .JumpRequested = step.Jump,
        .Grounded = step.Grounded,
        .JumpLatched = step.JumpLatched,
        .YawMilliradians = step.YawMilliradians,
        .DeltaMillis = step.DeltaMillis,
    };
    MovementKernelOutput output{};
    if (ZELTO_NET(zelto_net_movement_kernel_step)(&input, &output) != ZELTO_NET_OK)
        return std::nullopt;
    return output;
}

std::optional<glm::vec2> NativeUdpTransport::TryProjectMovementDirection(std::int8_t forward, std::int8_t strafe,
                                                                         float yawRadians) {
    NativeMovementDirection direction{};
    if (ZELTO_NET(zelto_net_movement_project_direction)(forward, strafe, yawRadians, &direction) != ZELTO_NET_OK)
        return std::nullopt;
    // The second component of the vector is the world's Z, not a height, so callers must not read
    // its y as up.
    return glm::vec2(direction.WorldX, direction.WorldZ);
}

}  // namespace quarne::session
