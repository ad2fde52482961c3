#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::engine {
class MeshRenderer;
}

namespace quarne::player {

/// A soft round shadow on the ground under the player, which shrinks and fades with the height above it.
class LocalPlayerBlobShadow final : public engine::Component {
public:
    static constexpr int TextureSize = 64;

    static void Describe(auto& self, auto& json) {
        json.Field(self.diameter, "diameter");
        json.Field(self.maxGroundDistance, "maxGroundDistance");
        json.Field(self.opacity, "opacity");
        json.Field(self.surfaceOffset, "surfaceOffset");
    }

    /// Without an owner, its own object casts the shadow.
    void Configure(engine::SceneObject* ownerTransform);

private:
    void OnCreate() override { EnsureShadow(); }
    void OnLateUpdate() override;
    void OnDestroy() override;

    engine::MeshRenderer& EnsureShadow();

    // Lengths are in metres; size and opacity are those at ground contact.
    float diameter = 1.15f;
    float maxGroundDistance = 3;
    float opacity = 0.38f;
    float surfaceOffset = 0.015f;

    engine::Handle<engine::SceneObject> owner;
    engine::Handle<engine::MeshRenderer> shadow;
};

}  // namespace quarne::player
