#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::player {

/// Names the objects that make up a character's visible body, which is kept apart from its simulated one:
/// "PlayerPresentationRoot", below it "PlayerBodyRoot", and below that "PlayerModelAnchor". Any may be missing.
class PlayerPresentationRig final : public engine::Component {
public:
    static constexpr std::string_view PresentationRootName = "PlayerPresentationRoot";

    static void Describe(auto& self, auto& json) {
        json.Field(self.presentationRoot, "presentationRoot");
        json.Field(self.bodyRoot, "bodyRoot");
        json.Field(self.modelAnchor, "modelAnchor");
    }

    /// Is offset to hide corrections.
    engine::SceneObject* PresentationRoot() const { return presentationRoot.Get(); }
    engine::SceneObject* BodyRoot() const { return bodyRoot.Get(); }
    /// The parent of the model; the body root when there is no anchor.
    engine::SceneObject* ModelAnchor() const { return modelAnchor ? modelAnchor.Get() : BodyRoot(); }

    /// Looks up by name what is not set.
    void ResolveHierarchy();
    void ResetPresentationPose();

private:
    void OnCreate() override { ResolveHierarchy(); }

    engine::Handle<engine::SceneObject> presentationRoot;
    engine::Handle<engine::SceneObject> bodyRoot;
    engine::Handle<engine::SceneObject> modelAnchor;
};

}  // namespace quarne::player
