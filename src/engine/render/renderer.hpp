#pragma once

#include "engine/render/material.hpp"
#include "engine/render/primitives.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

class LodGroup;
struct LodView;

enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };
enum class MotionVectorMode { Camera, PerObject, None };

/// Draws a mesh where its object stands. Renderers that share mesh and material are drawn in one batch.
class Renderer : public Component {
public:
    Asset<Mesh> Shape;
    /// Empty means plain white and lit.
    Asset<Material> Surface;
    /// Multiplies the material's colour without breaking the batch.
    Color Tint = White;
    ShadowCasting Shadows = ShadowCasting::On;
    bool ReceivesShadows = true;
    /// Among transparent surfaces, higher orders are drawn later.
    int SortingOrder = 0;
    /// Kept for the quality profiles; nothing acts on it.
    MotionVectorMode MotionVectors = MotionVectorMode::PerObject;

    Bounds WorldBounds() const;
    /// Whether it or its shadow was drawn in the last frame. Always true while nothing is drawn at all.
    bool IsVisible() const;
    /// False while its `LodGroup` shows another level.
    bool IsShownFrom(const LodView& view) const;
    /// One matrix for each joint, from the mesh as modelled to the object's space. Empty for a rigid mesh.
    virtual std::span<const Mat4> Palette() const { return {}; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.Shape, "mesh");
        json.Field(self.describedPrimitive, "primitive");
        json.Field(self.Surface, "material");
        json.Field(self.Tint, "tint");
        json.Field(self.Shadows, "shadows");
        json.Field(self.ReceivesShadows, "receivesShadows");
        json.Field(self.SortingOrder, "sortingOrder");
    }

protected:
    Renderer(Asset<Mesh> mesh, Asset<Material> material) : Shape(std::move(mesh)), Surface(std::move(material)) {}

    virtual Bounds LocalBounds() const { return Shape ? Shape->LocalBounds() : Bounds{}; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LodGroup;
    friend class RendererList;

    std::optional<Primitive> describedPrimitive;
    std::size_t listIndex = 0;
    Handle<LodGroup> lodGroup;
    /// One bit for each level of the group that shows it.
    unsigned lodLevels = 0;
    std::uint64_t lastDrawnFrame = 0;
};

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(Asset<Mesh> mesh = {}, Asset<Material> material = {})
        : Renderer(std::move(mesh), std::move(material)) {}
};

/// Draws a mesh that is bent by joints.
class SkinnedRenderer final : public Renderer {
public:
    explicit SkinnedRenderer(Asset<Mesh> mesh = {}, Asset<Material> material = {})
        : Renderer(std::move(mesh), std::move(material)) {}

    /// See `Palette`; at most `MaxJoints`. While it is empty the mesh is drawn as modelled.
    std::vector<Mat4> JointMatrices;
    /// Asks its animator to keep the joints current also while it is not drawn.
    bool UpdateWhenOffscreen = false;

    std::span<const Mat4> Palette() const override { return JointMatrices; }

private:
    Bounds LocalBounds() const override;
};

}  // namespace quarne::engine
