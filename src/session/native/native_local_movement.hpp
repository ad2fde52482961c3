#pragma once

#include "protocol/records/movement.hpp"
#include "session/client/transport_ports.hpp"
#include "session/native/native_handle.hpp"
#include "session/native/native_records.hpp"

namespace quarne::session {

/// The library's prediction of the local player's movement.
class NativeLocalMovement : public IZeltoMovementInputVerifierTransport {
public:
    explicit NativeLocalMovement(const NativeHandle& owner) : handle(owner) {}

    /// 0 stops the prediction.
    void SetLocalMovementEntity(std::uint64_t entityId);
    /// Restarts the prediction from a pose that the server imposed.
    void RebaseLocalMovement(std::uint64_t entityId, std::uint64_t authoritativeTick, const NativePose& pose);
    void CommitLocalMovement(std::uint64_t entityId, const protocol::OwnerMovementCommitted& accepted);
    PreparedMovementInput PrepareLocalMovementInput(std::int8_t forward, std::int8_t strafe, float yawRadians,
                                                    protocol::MovementModeRequest mode, bool jump) override;
    /// Nothing when that entity is not the one predicted.
    std::optional<LocalMovementCorrection>
    TryReconcileLocalMovement(std::uint64_t entityId, const NativePose& presented, std::uint32_t deltaMillis);

private:
    const NativeHandle& handle;
};

}  // namespace quarne::session
