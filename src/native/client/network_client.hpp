#pragma once

#include "native/client/revision_gate.hpp"
#include "native/client/session_state.hpp"
#include "native/inventory/inventory_mirror.hpp"
#include "native/movement/prediction.hpp"
#include "native/replication/entity_store.hpp"
#include "native/transport/link_thread.hpp"

namespace quarne::native {

/// Everything behind one client handle. It serves one thread; only the link is shared with a thread of its own.
class NetworkClient {
public:
    /// Raises `InvalidArgument` for a capacity or a burst of 0.
    explicit NetworkClient(const NativeConfig& limits = DefaultConfig);

    /// When this raises, the connection before stays as it was.
    void Connect(std::string_view host, std::uint16_t port);
    /// False when the queue has no room.
    bool Queue(const Message& message);
    /// The size of the datagram that `Poll` would return, or 0 when none is waiting.
    std::size_t NextSize() { return transport->Link()->NextSize(); }
    Arrival Poll();
    std::optional<NativeClientEvent> TryPollEvent(std::uint64_t mask);

    void SetEpoch(std::uint64_t epoch) { transport->Link()->SetEpoch(epoch); }
    void ConfigureLifecycle(const NativeLifecycleConfig& timing);

    std::uint32_t State();
    NativeTransportState TransportState() { return transport->Link()->State(); }
    Time RoundTripTime() { return Time(TransportState().SrttMicros); }
    NativeLifecycleState Lifecycle();
    NativeStats Statistics();

    RevisionGate& Gate() { return gate; }
    InventoryMirror& Inventory() { return inventory; }
    EntityStore& Entities() { return entities; }
    Prediction& Movement() { return movement; }
    std::string& LastError() { return lastError; }

private:
    void NoticeFailure();
    void EnterZone(const protocol::ZoneAccepted& zone);

    NativeConfig config;
    NativeLifecycleConfig lifecycle = DefaultLifecycle;
    std::unique_ptr<LinkThread> transport;
    std::uint64_t connectionCount = 0;
    std::uint64_t failureCount = 0;
    bool failureNoticed = false;

    EventQueue events;
    SessionState session{events};
    RevisionGate gate;
    InventoryMirror inventory{events};
    EntityStore entities{events};
    Prediction movement;
    std::string lastError;
};

}  // namespace quarne::native
