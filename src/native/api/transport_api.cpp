/*
 * Carries connections, messages and state reports between C callers and a `NetworkClient`.
 * Outgoing messages arrive either as options with a payload or as a framed datagram, which
 * `Unframe` takes apart again; both end in the local `Queue`. Incoming datagrams leave through
 * polling, which also moves the session on, so a caller must keep polling for the client to notice
 * an accepted zone.
 */
#include "native/api/with_client.hpp"

using namespace quarne;
using namespace quarne::native;

namespace {

// Every path for outgoing messages ends here, so an acknowledgement is refused however it was
// given. A full queue is reported as `ZELTO_NET_DROPPED` and raises nothing.
std::int32_t Queue(NetworkClient& client, const Message& message) {
    if (message.Kind == MessageKind::TransportAck)
        throw base::InvalidArgument("kind", "Acknowledgements are the transport's own.");
    return client.Queue(message) ? ZELTO_NET_OK : ZELTO_NET_DROPPED;
}

// The order of the tests matters. The delivery class is tested before the background channel, so a
// reliable message on `Background` gets `Reliable`, and only an unreliable one there gets
// `Background`.
Priority UsualPriorityOf(const protocol::TransportMeta& transport) {
    if (transport.Channel == TransportChannel::SessionControl &&
        transport.DeliveryClass != DeliveryClass::UnreliableSequenced)
        return Priority::Critical;
    if (IsReliable(transport.DeliveryClass))
        return Priority::Reliable;
    return transport.Channel == TransportChannel::Background ? Priority::Background : Priority::Realtime;
}

// Only the kind, delivery class, channel, request ID and payload are passed on from the datagram.
// The priority is derived from the class and channel.
Message Unframe(const std::uint8_t* datagram, std::size_t length) {
    const auto [header, payload] = protocol::DatagramCodec::DecodeHeader(ArrayOf(datagram, length));
    const Route route{header.Transport.DeliveryClass, header.Transport.Channel, UsualPriorityOf(header.Transport)};
    return {header.Kind, route, header.RequestId, {payload.begin(), payload.end()}};
}

}  // namespace

std::int32_t zelto_net_connect(std::uint64_t handle, const char* host, std::size_t hostLength, std::uint16_t port) {
    return WithClient(handle, [&](NetworkClient& client) { client.Connect(TextIn(host, hostLength), port); });
}

std::int32_t zelto_net_queue_message(std::uint64_t handle, const NativeMessageOptions* options,
                                     const std::uint8_t* payload, std::size_t payloadLength) {
    return WithClient(handle, [&](NetworkClient& client) {
        const auto& given = Required(options);
        const auto bytes = ArrayOf(payload, payloadLength);
        // Each number is checked as it is converted, so an unknown one raises before anything
        // reaches the client's queue.
        const Route route{EnumIn<DeliveryClass>(given.DeliveryClass, "delivery class"),
                          EnumIn<TransportChannel>(given.ChannelId, "transport channel"),
                          EnumIn<Priority>(given.Priority, "priority"), given.CoalesceKey};
        const auto kind = EnumIn<MessageKind>(given.Kind, "message kind");
        return Queue(client, {kind, route, given.RequestId, {bytes.begin(), bytes.end()}});
    });
}

std::int32_t zelto_net_send(std::uint64_t handle, const std::uint8_t* datagram, std::size_t length) {
    return WithClient(handle, [&](NetworkClient& client) { return Queue(client, Unframe(datagram, length)); });
}

// Differs from a plain send in that the caller's priority replaces the usual one and a coalesce
// key is set.
std::int32_t zelto_net_enqueue(std::uint64_t handle, const std::uint8_t* datagram, std::size_t length,
                               std::uint8_t priority, std::uint64_t coalesceKey) {
    return WithClient(handle, [&](NetworkClient& client) {
        auto message = Unframe(datagram, length);
        message.Via.Urgency = EnumIn<Priority>(priority, "priority");
        message.Via.CoalesceKey = coalesceKey;
        return Queue(client, message);
    });
}

// The size is looked at before the datagram is taken. If 900 bytes wait and the buffer holds 512,
// `length` becomes 900 and the datagram stays queued, so the caller can try again with more room.
std::int32_t zelto_net_poll(std::uint64_t handle, std::uint8_t* buffer, std::size_t capacity, std::size_t* length) {
    return WithClient(handle, [&](NetworkClient& client) {
        const auto destination = ArrayOf(buffer, capacity);
        const auto size = Output(length) = client.NextSize();
        if (size == 0)
            return ZELTO_NET_NO_DATA;
        if (size > capacity)
            return ZELTO_NET_BUFFER_TOO_SMALL;
        std::ranges::copy(client.Poll().Datagram, destination.begin());
        return ZELTO_NET_OK;
    });
}

std::int32_t zelto_net_get_client_state(std::uint64_t handle, std::uint32_t* state) {
    return WithClient(handle, [&](NetworkClient& client) { Output(state) = client.State(); });
}

std::int32_t zelto_net_set_session_epoch(std::uint64_t handle, std::uint64_t epoch) {
    return WithClient(handle, [&](NetworkClient& client) { client.SetEpoch(epoch); });
}

std::int32_t zelto_net_get_transport_state(std::uint64_t handle, NativeTransportState* state) {
    return WithClient(handle, [&](NetworkClient& client) { Output(state) = client.TransportState(); });
}

// The timing also applies to later connections, because the client keeps it. An interval of 0
// raises.
std::int32_t zelto_net_set_lifecycle_config(std::uint64_t handle, const NativeLifecycleConfig* config) {
    return WithClient(handle, [&](NetworkClient& client) { client.ConfigureLifecycle(Required(config)); });
}

std::int32_t zelto_net_get_lifecycle_state(std::uint64_t handle, NativeLifecycleState* state) {
    return WithClient(handle, [&](NetworkClient& client) { Output(state) = client.Lifecycle(); });
}

std::int32_t zelto_net_get_stats(std::uint64_t handle, NativeStats* stats) {
    return WithClient(handle, [&](NetworkClient& client) { Output(stats) = client.Statistics(); });
}
