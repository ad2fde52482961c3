#pragma once

#include "engine/landscape/terrain_tile.hpp"
#include "engine/render/gl/geometry.hpp"

#include <array>
#include <unordered_map>

namespace quarne::engine {

/// What GL holds of one terrain tile. Each piece is made when it is first needed.
class TileResources {
public:
    struct Patch {
        gl::Geometry Triangles;
        /// See `AlphaMap::LayersIn`.
        std::vector<int> Layers;
        std::uint64_t LastUsed = 0;
    };

    /// Once in each frame that shows the tile: catches up with it, and lets go of patches that went unused.
    void Follow(gl::ObjectPool& pool, const TerrainTile& tile, const Asset<AlphaMap>& tileSurfaces);
    const Patch& PatchAt(gl::ObjectPool& pool, PatchId id);

    const AlphaMap& Surfaces() const { return *surfaces; }
    const gl::Texture& Normals() const { return normals; }
    const gl::Texture& BaseMap() const { return baseMap; }
    const gl::Texture& Weights(int layer) const { return weights[layer]; }

private:
    void UploadSurfaces(gl::ObjectPool& pool);
    void JoinNormals(const TerrainNeighbors& neighbors);

    Asset<HeightField> heights;
    Asset<AlphaMap> surfaces;
    /// The neighbours' heights that the borders of `normals` were last joined with.
    std::array<Asset<HeightField>, 4> joined;
    gl::Texture normals;
    gl::Texture baseMap;
    std::vector<gl::Texture> weights;
    std::unordered_map<std::size_t, Patch> patches;
    std::uint64_t frame = 0;
};

}  // namespace quarne::engine
