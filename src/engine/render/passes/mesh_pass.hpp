/*
 * Holds the lists that carry a frame's meshes from selection to drawing. `Collect` comes first in
 * each frame, because the three draw methods only read what it gathered.
 */
#pragma once

#include "engine/render/passes/shader_library.hpp"
#include "engine/render/passes/shadow_map.hpp"
#include "engine/render/renderer_list.hpp"

namespace quarne::engine {

/// Draws the renderers: picks those that can be seen, and draws runs of like ones as instances.
class MeshPass {
public:
    MeshPass(Engine& engine, ShaderLibrary& library);

    void Collect(const FrameView& view);
    void DrawCasters(const FrameView& view, const ShadowCascade& cascade);
    void DrawOpaque(const FrameView& view);
    void DrawTransparent(const FrameView& view);

private:
    // What drawing needs to know of one renderer. The pointers own nothing, so an item is of use
    // only while the entry, material and mesh it names live.
    struct Item {
        const RendererList::Entry* Entry;
        const Material* Surface;
        const Mesh* Shape;
        float Distance;
        bool InShadowRange;
        bool Skinned;
        bool TwoSided;

        // Holds whatever `DrawBatch` takes from the first item on behalf of the rest. The surface
        // leads, so sorting keeps the objects of one material together.
        auto BatchKey() const { return std::tuple(Surface, Skinned, InShadowRange, TwoSided, Shape); }
    };

    void Consider(const FrameView& view, const RendererList::Entry& entry);
    void DrawItems(const FrameView& view, std::span<const Item> items, const ShadowCascade* cascade = nullptr);
    void DrawBatch(const FrameView& view, std::span<const Item> batch, const ShadowCascade* cascade);
    void DrawGeometry(const FrameView& view, std::span<const Item> batch, const gl::Program* program);

    RendererList& renderers;
    ShaderLibrary& shaders;
    Asset<Material> plainMaterial;
    Asset<Shader> casterShader;

    // These keep their memory from frame to frame.
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    std::vector<Item> casters;
    // Filled anew by each call of `DrawCasters`.
    std::vector<Item> castersOfCascade;
    std::vector<gl::Instance> instances;
    std::vector<Vec4> jointRows;
};

}  // namespace quarne::engine
