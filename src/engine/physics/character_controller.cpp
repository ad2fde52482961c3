/*
 * Moves a capsule through the collision world on request, keeping a double-precision position and
 * the grounded state between moves. Move works from the feet: MoveCharacter finds the path, and
 * the result goes to the object and the body before listeners hear of hits.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/physics/bullet/character_move.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

CharacterController::CharacterController() {
    SetSize({.Radius = 0.3f, .Height = 1.8f});
    SetCenter(Up * Height() / 2.0f);
}

Touches CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion))
        return {};
    // A difference from the rounded position means that something else placed the object, so the
    // exact position starts afresh from there.
    if (const Vec3 placed = Object().Position(); placed != Vec3(exactPosition)) {
        grounded = grounded && placed.y <= Vec3(exactPosition).y;  // What was lifted is not pulled back down.
        exactPosition = placed;
    }

    const auto feetOffset = ToBullet(Object().Rotation() * Center() + Down * Height() / 2.0f);
    const btVector3 start(exactPosition.x, exactPosition.y, exactPosition.z);
    const auto outcome = MoveCharacter(Service<Physics>().SyncedWorld(), *this, start + feetOffset, ToBullet(motion));
    const auto end = outcome.Feet - feetOffset;

    exactPosition = {end.x(), end.y(), end.z()};
    grounded = outcome.Touched.Below;
    Object().SetPosition(exactPosition);
    // The world syncs with objects only once a frame, so later queries in this frame would
    // otherwise find the capsule at its old place.
    FollowObject();
    for (const auto& hit : std::span(outcome.Hits).first(outcome.HitCount))
        Hit.Raise(hit);
    return outcome.Touched;
}

}  // namespace quarne::engine
