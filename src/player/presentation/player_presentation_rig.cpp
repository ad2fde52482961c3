/*
 * Fills the rig's empty handles by name from the top down, each level searched only below the one
 * before, and can turn the body back to its neutral pose.
 */
#include "player/presentation/player_presentation_rig.hpp"

namespace quarne::player {

void PlayerPresentationRig::ResolveHierarchy() {
    if (!presentationRoot)
        presentationRoot = Object().FindChild(PresentationRootName);
    if (!bodyRoot && presentationRoot)
        bodyRoot = presentationRoot->FindChild("PlayerBodyRoot");
    if (!modelAnchor && bodyRoot) {
        auto* anchor = bodyRoot->FindChild("PlayerModelAnchor");
        modelAnchor = anchor ? anchor : bodyRoot.Get();
    }
}

void PlayerPresentationRig::ResetPresentationPose() {
    ResolveHierarchy();
    if (presentationRoot) {
        presentationRoot->SetLocalPosition(engine::Vec3(0));
        presentationRoot->SetLocalRotation(engine::NoRotation);
    }
    // Only the rotation is reset; the body root keeps its local offset.
    if (bodyRoot)
        bodyRoot->SetLocalRotation(engine::NoRotation);
}

}  // namespace quarne::player
