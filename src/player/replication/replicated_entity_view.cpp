/*
 * Keeps the last known state of one replicated entity and places its object in the scene.
 * Initialize comes first, as it sets the id that Apply checks. After that, Apply merges incoming
 * states, while ApplyRenderTransform sets the drawn pose. The movement mode links the two: Apply
 * stores it, and each drawn pose passes it to the motion source, if the object has one.
 */
#include "player/replication/replicated_entity_view.hpp"

#include "base/prefetch.hpp"
#include "player/replication/remote_player_motion_source.hpp"

namespace quarne::player {

using protocol::ChangeMask;

void ReplicatedEntityView::Initialize(const ports::ReplicatedEntityState& state) {
    // Must be set before Apply, which ignores a state with another id.
    known.EntityId = state.EntityId;
    remoteMotionSource = Object().Get<RemotePlayerMotionSource>();
    Apply(state, ChangeMask::AllCurrent, /*snap=*/true);
    // Follows the snap to the first pose, so that the motion source starts from there and does not
    // take the move for speed.
    if (remoteMotionSource)
        remoteMotionSource->ResetFromTransform(known.MovementMode);
}

void ReplicatedEntityView::Apply(const ports::ReplicatedEntityState& state, ChangeMask mask, bool snap) {
    if (state.EntityId != known.EntityId)
        return;
    known.LastTick = state.LastTick;
    // A value is taken only when the mask names it and the state carries it, so a partial update
    // leaves the rest as it was. The tick above is taken whatever the mask says.
    if (Has(mask, ChangeMask::Kind) && state.HasKind)
        known.Kind = state.Kind;
    if (Has(mask, ChangeMask::MovementMode) && state.HasMovementMode)
        ApplyMovementMode(state.MovementMode);
    if (Has(mask, ChangeMask::Health) && state.HasHealthComponent)
        known.Health = state.Health;
    if (Has(mask, ChangeMask::Stamina) && state.HasStaminaComponent)
        known.Stamina = state.Stamina;
    if (Has(mask, ChangeMask::LifeState) && state.HasLifeState)
        known.LifeState = state.LifeState;
    if (Has(mask, ChangeMask::Statuses) && state.HasStatuses)
        known.Statuses = state.Statuses;
    // Without a snap the position is not used here, and the object stays where
    // ApplyRenderTransform last put it.
    if (Has(mask, ChangeMask::Transform) && state.HasTransform && snap)
        Object().SetPose(state.Position, engine::YawRotation(state.YawDegrees));
}

void ReplicatedEntityView::ApplyMovementMode(protocol::AuthoritativeMovementMode mode) {
    // The new mode is stored before the signal is raised, so a listener that reads the view sees
    // it. The motion source is told even when nothing changed, but the signal is not repeated.
    const bool changed = std::exchange(known.MovementMode, mode) != mode;
    if (remoteMotionSource)
        remoteMotionSource->SetMovementMode(mode);
    if (changed)
        MovementModeChanged.Raise(mode);
}

// Covers the two objects that ApplyRenderTransform touches, so it helps only when called some time
// before it.
void ReplicatedEntityView::PrefetchForMove() const {
    base::Prefetch(&Object(), sizeof(engine::SceneObject));
    if (const auto* source = remoteMotionSource.Get())
        base::Prefetch(source, sizeof(RemotePlayerMotionSource));
}

void ReplicatedEntityView::ApplyRenderTransform(engine::Vec3 position, float yawDegrees) {
    const auto rotation = engine::YawRotation(yawDegrees);
    // Gets the very pose that is drawn, so the animation follows the visible movement and not the
    // arrival of states.
    if (remoteMotionSource)
        remoteMotionSource->ObserveRenderSample(position, rotation, known.MovementMode);
    Object().SetPose(position, rotation);
}

}  // namespace quarne::player
