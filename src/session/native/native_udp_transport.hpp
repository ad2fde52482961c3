#pragma once

#include "session/native/native_inventory_mirror.hpp"
#include "session/native/native_local_movement.hpp"
#include "session/native/native_replication_store.hpp"

#include <glm/vec2.hpp>

namespace quarne::session {

/// One step of the movement kernel. Velocities are in millimetres a second; an axis is its value times 127.
struct MovementKernelStep {
    std::int32_t VelocityX = 0;
    std::int32_t VelocityY = 0;
    std::int32_t VelocityZ = 0;
    std::int8_t Forward = 0;
    std::int8_t Strafe = 0;
    std::int16_t YawMilliradians = 0;
    protocol::MovementModeRequest Mode = protocol::MovementModeRequest::Idle;
    bool Jump = false;
    bool Grounded = false;
    bool JumpLatched = false;
    std::uint16_t DeltaMillis = 0;
};

inline constexpr std::uint16_t MinStepMillis = 1;
inline constexpr std::uint16_t MaxStepMillis = 250;

/// The request client's transport: one handle of the network library, behind typed operations.
///
/// Those of the inventory mirror, the replication store and the movement prediction come from its bases. A failing
/// status raises `InvalidOperation` with the library's text. For the main thread only.
class NativeUdpTransport final : private NativeHandle,
                                 public IZeltoDatagramTransport,
                                 public IZeltoSessionStateTransport,
                                 public IZeltoMessageTransport,
                                 public NativeInventoryMirror,
                                 public NativeReplicationStore,
                                 public NativeLocalMovement {
public:
    /// Raises when the library is missing or was built for another client.
    explicit NativeUdpTransport(const std::optional<NativeConfig>& config = std::nullopt);
    static NativeConfig DefaultConfig();

    void Connect(std::string_view endpoint) override;
    void Send(base::ByteSpan datagram) override;
    bool SendWithPolicy(base::ByteSpan datagram, TransportPriority priority, std::uint64_t coalesceKey);
    bool QueueMessage(protocol::MessageKind kind, const OutboundPolicy& policy, std::uint64_t requestId,
                      base::ByteSpan payload) override;
    std::optional<std::size_t> TryReceive(std::span<std::uint8_t> destination) override;
    void Dispose() override { NativeHandle::Dispose(); }

    ports::ZeltoClientState SessionState() const override;
    void SetSessionEpoch(std::uint64_t epoch);
    NativeTransportState GetTransportState() const;
    void ConfigureLifecycle(const NativeLifecycleConfig& config);
    NativeLifecycleState GetLifecycleState() const;
    NativeStats GetStats() const;
    using NativeHandle::GetLastError;

    std::optional<ClientEvent> TryPollClientEvent();
    /// Events outside the mask stay queued.
    std::optional<ClientEvent> TryPollClientEvent(std::uint64_t eventMask);

    /// A zone that requires something else then causes an `UpdateRequired` event.
    void ConfigureRevisionGate(const RevisionGate& gate);
    RevisionMismatch GetRevisionMismatch() const;

    /// These two need no session and raise only `NativeLoadError`. A step lasts 1 to 250 ms.
    static std::optional<MovementKernelOutput> TryStepMovementKernel(const MovementKernelStep& step);
    /// The world's X and Z of the two axes under the yaw.
    static std::optional<glm::vec2> TryProjectMovementDirection(std::int8_t forward, std::int8_t strafe,
                                                                float yawRadians);
};

}  // namespace quarne::session
