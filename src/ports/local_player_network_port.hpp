#pragma once

#include "base/signal.hpp"
#include "ports/movement_records.hpp"
#include "ports/replication_records.hpp"
#include "protocol/records/movement.hpp"

#include <string>

namespace quarne::ports {

/// The session as the local player sees it.
class ILocalPlayerNetworkPort {
public:
    virtual ~ILocalPlayerNetworkPort() = default;

    virtual bool IsInWorld() const = 0;
    /// 0 without an active character.
    virtual std::uint64_t ActiveEntityId() const = 0;
    virtual int EntityCount() const = 0;
    /// The name of the `ZeltoClientState`.
    virtual std::string StateName() const = 0;
    virtual std::string NetworkStage() const = 0;

    virtual base::Signal<ReplicatedEntityState>& EntityEntered() = 0;
    virtual base::Signal<ReplicatedEntityState, protocol::ChangeMask>& EntityChanged() = 0;
    virtual base::Signal<std::uint64_t>& EntityLeft() = 0;
    /// The prediction has already restarted from the new pose.
    virtual base::Signal<AuthoritativeRelocation>& AuthoritativeRelocated() = 0;
    virtual base::Signal<protocol::MovementAccepted>& MovementAccepted() = 0;
    virtual base::Signal<protocol::OwnerMovementCommitted>& OwnerMovementCommitted() = 0;

    /// Sends one movement command; an axis is its value times 127. Raises without an active character.
    virtual void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) = 0;
    /// The last one since the world was reset, for those who subscribed too late to hear it.
    virtual std::optional<AuthoritativeRelocation> TryGetLastAuthoritativeRelocation() const = 0;
    virtual std::optional<ReplicatedEntityState> TryGetEntity(std::uint64_t entityId) const = 0;
    /// Takes the presented pose, in metres, and the frame's seconds. Nothing while no movement is predicted.
    virtual std::optional<MovementReconciliation> TryReconcileLocalMovement(glm::vec3 position, float yawDegrees,
                                                                            float deltaTime) = 0;
    virtual void RequestFullReplicationResync() = 0;
};

}  // namespace quarne::ports
