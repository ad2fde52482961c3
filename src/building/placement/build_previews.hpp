#pragma once

#include "building/placement/build_placement_gateway.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

#include <span>
#include <vector>

namespace quarne::engine {
class Renderer;
struct Material;
}  // namespace quarne::engine

namespace quarne::building {

/// No placement ray or overlap test sees this layer.
inline constexpr int PreviewLayer = 2;

/// Translucent copies of one kind of object, as children of this component's object: the ghost under the player's
/// aim, and the row of a line in progress.
class BuildPreviews final : public engine::Component {
public:
    void ShowGhost(const BuildPlacementRequest& candidate);
    void HideGhost();
    /// Moves the copies that stand already, so a line costs new objects only when it grows.
    void ShowLine(const BuildPlacementRequest& candidate, std::span<const engine::Vec3> points);
    void ClearLine() { ShortenLine(0); }
    /// Green or red.
    void SetValid(bool value);
    /// Call before showing another kind of object.
    void Clear();

private:
    struct Preview {
        engine::Handle<engine::SceneObject> Root;
        std::vector<engine::Handle<engine::Renderer>> Renderers;
    };

    void OnCreate() override;
    void OnDestroy() override { Clear(); }

    Preview Create(const BuildObjectDefinition& definition) const;
    void Paint(const Preview& preview) const;
    void ShortenLine(std::size_t length);

    engine::Asset<engine::Material> validMaterial;
    engine::Asset<engine::Material> invalidMaterial;
    bool valid = true;
    Preview ghost;
    std::vector<Preview> line;
};

}  // namespace quarne::building
