/*
 * Clears the body's own local rotation whenever it is aligned, so that it simply inherits the yaw
 * above it.
 */
#include "player/presentation/local_player_body_facing.hpp"

#include "player/presentation/player_presentation_rig.hpp"

namespace quarne::player {

void LocalPlayerBodyFacing::ApplyPresentationProfile(float bodyRotationSharpness) {
    rotationSharpness = std::max(0.0f, bodyRotationSharpness);
}

void LocalPlayerBodyFacing::AlignBody() {
    // Looked up again on each call until there is a rig.
    if (!presentationRig)
        presentationRig = Object().Get<PlayerPresentationRig>();
    if (!presentationRig)
        return;
    presentationRig->ResolveHierarchy();
    if (auto* body = presentationRig->BodyRoot())
        body->SetLocalRotation(engine::NoRotation);
}

}  // namespace quarne::player
