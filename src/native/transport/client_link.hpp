#pragma once

#include "native/transport/liveness.hpp"
#include "native/transport/request_repeater.hpp"

namespace quarne::native {

/// The client's end of one connection: the part that must go on while the caller is busy with a frame. It signs in
/// through loss, takes on the zone's epoch, keeps the session alive and holds what has arrived until it is polled.
/// Like `Connection`, it has no socket, clock or lock.
class ClientLink {
public:
    explicit ClientLink(const NativeConfig& limits = DefaultConfig)
        : connection(limits), inboxCapacity(limits.RxCapacity) {}

    bool Queue(const Message& message, Time now);
    void Receive(base::ByteSpan datagram, Time now);
    std::vector<base::Bytes> Flush(Time now);
    Time NextDeadline() const;

    /// The size of the datagram that `Take` would return, or 0 when none is waiting.
    std::size_t NextSize() const { return inbox.empty() ? 0 : inbox.front().Datagram.size(); }
    Arrival Take();

    void SetEpoch(std::uint64_t epoch) { connection.SetEpoch(epoch); }
    void Configure(const NativeLifecycleConfig& timing) { liveness.Configure(timing); }
    bool HasFailed() const { return liveness.HasFailed(); }
    NativeTransportState State() const { return connection.State(); }
    NativeLifecycleState Lifecycle(Time now) const { return liveness.State(connection, now); }
    NativeStats Statistics() const;

private:
    struct ZoneRequest {
        std::uint64_t RequestId = 0;
        std::optional<std::uint64_t> Nonce;  ///< None when the request couldn't be read.
    };

    void NoteRequest(const Message& message);
    bool Accept(const Arrival& arrival, Time now);
    bool AcceptZoneVerdict(const Arrival& arrival, Time now);

    Connection connection;
    RequestRepeater repeater;
    Liveness liveness;
    std::optional<std::uint64_t> authRequestId;
    std::optional<ZoneRequest> zoneRequest;

    std::size_t inboxCapacity;
    std::deque<Arrival> inbox;
    std::uint64_t accepted = 0;
    std::uint64_t refused = 0;
};

}  // namespace quarne::native
