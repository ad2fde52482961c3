#pragma once

#include "engine/scene/scene_object.hpp"
#include "ports/replication_records.hpp"

namespace quarne::player {

class RemotePlayerMotionSource;

/// What is known of the entity that its object shows.
class ReplicatedEntityView final : public engine::Component {
public:
    base::Signal<protocol::AuthoritativeMovementMode> MovementModeChanged;

    std::uint64_t EntityId() const { return known.EntityId; }
    protocol::ReplicatedKind Kind() const { return known.Kind; }
    protocol::AuthoritativeMovementMode MovementMode() const { return known.MovementMode; }
    std::optional<std::uint32_t> Health() const { return known.Health; }
    std::optional<std::uint32_t> Stamina() const { return known.Stamina; }
    const protocol::RelativeLifeState& LifeState() const { return known.LifeState; }
    const std::vector<protocol::QuantizedStatusEffect>& Statuses() const { return known.Statuses; }
    std::uint64_t LastTick() const { return known.LastTick; }

    /// Takes on the entity with all its components, and jumps to its place.
    void Initialize(const ports::ReplicatedEntityState& state);
    /// Copies the components that the mask names and the state has. The object moves only with `snap`.
    void Apply(const ports::ReplicatedEntityState& state, protocol::ChangeMask mask, bool snap);
    /// In metres.
    void ApplyRenderTransform(engine::Vec3 position, float yawDegrees);
    /// Starts loading the memory that `ApplyRenderTransform` will touch.
    void PrefetchForMove() const;

private:
    void ApplyMovementMode(protocol::AuthoritativeMovementMode mode);

    engine::Handle<RemotePlayerMotionSource> remoteMotionSource;
    ports::ReplicatedEntityState known;
};

}  // namespace quarne::player
