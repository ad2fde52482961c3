/*
 * Places a renderer in the world and decides whether it counts as shown. Enabling enters it in the
 * `RendererList` and disabling takes it out; the frame stamps kept there answer `IsVisible`.
 * `IsShownFrom` tests the level chosen by the `LodGroup` against the renderer's own bits.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/lod_group.hpp"
#include "engine/render/renderer_list.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

Bounds Renderer::WorldBounds() const {
    const auto local = LocalBounds();
    const Mat4 toWorld = Object().WorldMatrix();
    const Vec3 center = Object().ToWorldPoint(local.Center());
    Vec3 reach(0);
    // Adding absolute axes encloses the turned box: a cube of side 2 turned 45 degrees about Y
    // reaches 1.41 along X and Z, not 1.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(toWorld[axis])) * (local.Size()[axis] / 2);
    return {center - reach, center + reach};
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && Service<RendererList>().WasDrawn(*this);
}

bool Renderer::IsShownFrom(const LodView& view) const {
    const auto* group = lodGroup.Get();
    // With `lodLevels` 0b110, level 1 yields 1 and level 0 yields 0.
    return !group || !group->IsEnabled() || (lodLevels >> group->LevelFor(view) & 1);
}

void Renderer::OnCreate() {
    if (describedPrimitive)
        Shape = PrimitiveMesh(GetEngine(), *describedPrimitive);
}

void Renderer::OnEnable() {
    Service<RendererList>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RendererList>().Remove(*this);
}

Bounds SkinnedRenderer::LocalBounds() const {
    // Limbs reach beyond the pose in which the mesh was modelled.
    constexpr float Slack = 0.15f;
    const auto modelled = Renderer::LocalBounds();
    // A modelled size of (3, 4, 0) has diagonal 5, so each side moves out by 0.75.
    const float margin = Slack * glm::length(modelled.Size());
    return {modelled.Min - margin, modelled.Max + margin};
}

}  // namespace quarne::engine
