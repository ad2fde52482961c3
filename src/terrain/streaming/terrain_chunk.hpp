#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/handle.hpp"
#include "terrain/streaming/chunk_grid.hpp"
#include "terrain/streaming/streaming_settings.hpp"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace quarne::engine {
class HeightField;
class TerrainTile;
}  // namespace quarne::engine

namespace quarne::terrain {

/// Left is towards -X, bottom towards -Z.
enum class SeamSide { Left, Right, Bottom, Top };

inline constexpr std::array SeamSides{SeamSide::Left, SeamSide::Right, SeamSide::Bottom, SeamSide::Top};

SeamSide Opposite(SeamSide side);
ChunkCoordinate NeighborOf(ChunkCoordinate coordinate, SeamSide side);

/// A terrain tile with its collider, standing for one chunk.
class TerrainChunk {
public:
    TerrainChunk(ChunkCoordinate place, engine::TerrainTile& ownTile, engine::Asset<engine::HeightField> heights);

    ChunkCoordinate Coordinate() const { return coordinate; }
    /// Empty when someone else has destroyed its object.
    engine::TerrainTile* Tile() const { return tile.Get(); }

    ChunkLod Lod() const { return lod; }
    void ApplyPresentationLod(ChunkLod level, const TerrainStreamingSettings& settings);

    int Resolution() const { return static_cast<int>(edges.front().size()); }
    /// The normalised heights along a border, by increasing X or Z.
    std::span<const float> ReadEdge(SeamSide side) const { return edges[static_cast<std::size_t>(side)]; }
    /// Costs as much as making the heights anew. Raises `InvalidArgument` for another length than `Resolution`.
    void WriteEdge(SeamSide side, std::span<const float> values);

private:
    void SetHeights(engine::Asset<engine::HeightField> heights);

    ChunkCoordinate coordinate;
    ChunkLod lod = ChunkLod::High;
    engine::Handle<engine::TerrainTile> tile;
    /// Copied out, because all seams are measured after each new chunk, and a column is slow to read.
    std::array<std::vector<float>, SeamSides.size()> edges;
};

using ActiveChunks = std::map<ChunkCoordinate, TerrainChunk>;

}  // namespace quarne::terrain
