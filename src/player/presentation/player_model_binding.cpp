/*
 * Finds the character's model below the rig's anchor, or takes one that is handed in, and gathers
 * handles to its animator, renderers and levels of detail. Refreshing, binding and clearing all
 * end in CollectParts, which replaces the lists before it raises BindingChanged, so a listener
 * finds the new set complete. The lists change at no other time, and ApplyRendererPolicy works on
 * what the last collection found.
 */
#include "player/presentation/player_model_binding.hpp"

#include "player/presentation/player_presentation_rig.hpp"

namespace quarne::player {

namespace {

template <class T>
void Collect(const engine::SceneObject* root, engine::Search search, PlayerModelBinding::Parts<T>& parts) {
    // A null root gives an empty result, so the assignment below also clears the parts of a model
    // that is gone.
    const auto found = root ? root->GetAllInChildren<T>(search) : std::vector<T*>();
    parts.assign(found.begin(), found.end());
}

}  // namespace

engine::SceneObject* PlayerModelBinding::ResolveAnchor() {
    if (!presentationRig)
        presentationRig = Object().Get<PlayerPresentationRig>();
    if (!presentationRig)
        return nullptr;
    presentationRig->ResolveHierarchy();
    return presentationRig->ModelAnchor();
}

void PlayerModelBinding::RefreshBindings() {
    auto* anchor = ResolveAnchor();
    // A lone child is taken as the model. With two or more, the anchor itself becomes the root, so
    // that the parts of all of them are collected. A root that is already set is kept.
    if (!modelRoot && autoDiscoverModel && anchor && !anchor->Children().empty())
        modelRoot = anchor->Children().size() == 1 ? anchor->Children().front() : anchor;
    CollectParts(modelRoot ? modelRoot.Get() : anchor);
}

void PlayerModelBinding::CollectParts(const engine::SceneObject* root) {
    const auto search = includeInactive ? engine::Search::All : engine::Search::Active;
    // An animator that is already set survives while it lies within the root, so one chosen in the
    // template is not replaced by the first that the search finds.
    if (!root || !animator || !animator->Object().IsWithin(*root))
        animator = root ? root->GetInChildren<engine::Animator>(search) : nullptr;
    Collect(root, search, renderers);
    Collect(root, search, lodGroups);
    Collect(root, search, skinnedRenderers);
    BindingChanged.Raise();
}

void PlayerModelBinding::BindModel(engine::SceneObject* newModelRoot, bool parentToAnchor, bool resetLocalPose) {
    auto* anchor = ResolveAnchor();
    modelRoot = newModelRoot;
    // Emptied so that CollectParts searches the new model instead of keeping an animator that
    // happens to lie within it.
    animator = {};
    if (hidePlaceholderWhenModelBound && placeholderRoot && placeholderRoot != newModelRoot)
        placeholderRoot->SetActive(newModelRoot == nullptr);

    if (newModelRoot && parentToAnchor && anchor) {
        newModelRoot->SetParent(anchor);
        // Local values are relative to the parent, so the reset follows the parenting and puts the
        // model exactly on the anchor.
        if (resetLocalPose) {
            newModelRoot->SetLocalPosition(engine::Vec3(0));
            newModelRoot->SetLocalRotation(engine::NoRotation);
            newModelRoot->SetLocalScale(engine::Vec3(1));
        }
    }
    RefreshBindings();
}

void PlayerModelBinding::ClearBinding() {
    modelRoot = placeholderRoot;
    animator = {};
    // Returns before RefreshBindings, whose discovery could bind a model that still hangs under
    // the anchor. Collecting from null empties the lists and still raises the signal.
    if (!placeholderRoot)
        return CollectParts(nullptr);
    placeholderRoot->SetActive(true);
    RefreshBindings();
}

void PlayerModelBinding::ApplyRendererPolicy(engine::ShadowCasting shadowCastingMode, bool receiveShadows,
                                             engine::MotionVectorMode motionVectors,
                                             bool updateSkinnedWhenOffscreen) const {
    for (const auto& renderer : renderers) {
        if (!renderer)
            continue;
        renderer->Shadows = shadowCastingMode;
        renderer->ReceivesShadows = receiveShadows;
        renderer->MotionVectors = motionVectors;
    }
    for (const auto& skinned : skinnedRenderers) {
        if (skinned)
            skinned->UpdateWhenOffscreen = updateSkinnedWhenOffscreen;
    }
}

}  // namespace quarne::player
