#pragma once

#include "engine/landscape/alpha_map.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

class TerrainTile;

/// Left is towards -X, top towards +Z.
struct TerrainNeighbors {
    Handle<TerrainTile> Left;
    Handle<TerrainTile> Top;
    Handle<TerrainTile> Right;
    Handle<TerrainTile> Bottom;
};

/// A rectangle of ground that reaches from its object's position along +X and +Z. Rotation and scale are ignored.
/// Handing it heights or an alpha map costs nothing; their textures are made when the tile is first seen.
class TerrainTile final : public Component {
public:
    const Asset<HeightField>& Heights() const { return heights; }
    void SetHeights(Asset<HeightField> value);
    base::Signal<> HeightsChanged;

    /// Empty means plain grey.
    Asset<AlphaMap> Surfaces;
    /// Empty means `DefaultTerrainMaterial`.
    Asset<Material> MaterialTemplate;
    /// How many pixels the drawn ground may stray from the heights.
    float PixelError = 5;
    /// In metres. Beyond it the base map alone is drawn.
    float BaseMapDistance = 1000;
    bool DrawHeightmap = true;
    bool CastsShadows = true;
    /// Light runs on smoothly across the borders to these. No border shows a crack, linked or not.
    TerrainNeighbors Neighbors;

    // Kept and reported; nothing acts on these.
    int GroupingId = 0;
    bool AutoConnect = false;
    bool DrawInstanced = false;
    bool DrawFoliage = false;

    Vec3 Size() const { return heights ? heights->Size() : Vec3(0); }
    /// Whether the point lies over or under the tile, its borders included.
    bool Covers(Vec3 worldPosition) const;
    /// The ground's height above the tile's origin, under a point of the world. 0 without heights.
    float SampleHeight(Vec3 worldPosition) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<HeightField> heights;
};

/// Service.
struct EnabledTerrainTiles : std::vector<TerrainTile*> {};

Asset<Material> DefaultTerrainMaterial(Engine& engine);

}  // namespace quarne::engine
