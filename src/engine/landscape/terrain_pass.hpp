#pragma once

#include "engine/landscape/patch_selection.hpp"
#include "engine/landscape/tile_resources.hpp"
#include "engine/render/passes/world_pass.hpp"

namespace quarne::engine {

/// Draws the terrain tiles, patch by patch, each with the cheapest shader that shows all that is in it.
class TerrainPass final : public WorldPass {
public:
    TerrainPass(Engine& owner, ShaderLibrary& library);

    void Collect(const FrameView& view) override;
    void DrawCasters(const FrameView& view, const ShadowCascade& cascade) override;
    void Draw(const FrameView& view) override;
    void Idle() override { ForgetAbsentTiles(); }

private:
    struct Item {
        const TerrainTile* Tile;
        const TileResources* Resources;
        const TileResources::Patch* Patch;
        SelectedPatch Selected;
        /// In the world.
        Bounds Box;
    };

    void ForgetAbsentTiles();
    void CollectTile(const FrameView& view, const TerrainTile& tile);
    void CompileAllVariants(const FrameView& view, Item sample);
    void DrawPatch(const FrameView& view, const Item& item, const ShaderVariant& variant);
    void BindLayers(const FrameView& view, const gl::Program& program, const Item& item, int count) const;
    const Asset<Shader>& ShaderOf(const TerrainTile& tile) const;
    const gl::Program* UseProgram(const FrameView& view, const Item& item, const ShaderVariant& variant);

    Engine& engine;
    ShaderLibrary& shaders;
    Asset<Material> defaultMaterial;
    /// For a tile without an alpha map, and a layer without a texture.
    Asset<AlphaMap> plainSurfaces;
    Texture plainTexture;
    std::unordered_map<const TerrainTile*, TileResources> resources;

    // These keep their memory from frame to frame.
    std::vector<SelectedPatch> selected;
    std::vector<Item> items;
};

}  // namespace quarne::engine
