#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/scene/scene_object.hpp"
#include "player/execution_order.hpp"

namespace quarne::player {

class PlayerPresentationRig;

/// Binds the character's model under the rig's anchor, and knows its animator, renderers and levels of detail.
class PlayerModelBinding final : public engine::Component {
public:
    template <class T>
    using Parts = std::vector<engine::Handle<T>>;

    /// Raised after every refresh, bind and clear.
    base::Signal<> BindingChanged;

    PlayerModelBinding() : Component(ExecutionOrder::ModelBinding) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.presentationRig, "presentationRig");
        json.Field(self.modelRoot, "modelRoot");
        json.Field(self.placeholderRoot, "placeholderRoot");
        json.Field(self.animator, "animator");
        json.Field(self.autoDiscoverModel, "autoDiscoverModel");
        json.Field(self.hidePlaceholderWhenModelBound, "hidePlaceholderWhenModelBound");
        json.Field(self.includeInactive, "includeInactive");
    }

    bool HasModel() const { return ModelRoot() != nullptr; }
    engine::SceneObject* ModelRoot() const { return modelRoot.Get(); }
    engine::Animator* Animator() const { return animator.Get(); }
    const Parts<engine::Renderer>& Renderers() const { return renderers; }
    const Parts<engine::LodGroup>& LodGroups() const { return lodGroups; }
    const Parts<engine::SkinnedRenderer>& SkinnedRenderers() const { return skinnedRenderers; }

    /// Collects the model's parts again.
    void RefreshBindings();
    void BindModel(engine::SceneObject* newModelRoot, bool parentToAnchor = true, bool resetLocalPose = true);
    /// Falls back to the placeholder, if there is one.
    void ClearBinding();

    void ApplyRendererPolicy(engine::ShadowCasting shadowCastingMode, bool receiveShadows,
                             engine::MotionVectorMode motionVectors, bool updateSkinnedWhenOffscreen) const;

private:
    void OnCreate() override { RefreshBindings(); }

    engine::SceneObject* ResolveAnchor();
    void CollectParts(const engine::SceneObject* root);

    engine::Handle<PlayerPresentationRig> presentationRig;
    engine::Handle<engine::SceneObject> modelRoot;
    /// The stand-by body that is shown while no model is bound.
    engine::Handle<engine::SceneObject> placeholderRoot;
    engine::Handle<engine::Animator> animator;
    bool autoDiscoverModel = true;
    bool hidePlaceholderWhenModelBound = true;
    bool includeInactive = true;
    Parts<engine::Renderer> renderers;
    Parts<engine::LodGroup> lodGroups;
    Parts<engine::SkinnedRenderer> skinnedRenderers;
};

}  // namespace quarne::player
