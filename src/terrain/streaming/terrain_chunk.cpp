/*
 * Ties one chunk coordinate to a terrain tile and keeps copies of the tile's four border rows. All
 * heights pass through `SetHeights`, which refreshes the copies and then hands the field to the
 * tile, so the two stay in step. Reading a border uses only the copy, while writing one makes a
 * new height field and sends it the same way.
 */
#include "terrain/streaming/terrain_chunk.hpp"

#include "base/format.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

/// In metres, by level of detail.
constexpr std::array BaseMapDistances{800.0f, 500.0f, 300.0f};

/// The samples along one border of a grid.
struct EdgeSamples {
    // At resolution 129, the right border starts at (128, 0) and steps by (0, 1); the top one
    // starts at (0, 128) and steps by (1, 0).
    EdgeSamples(SeamSide side, int resolution)
        : First(side == SeamSide::Right ? resolution - 1 : 0, side == SeamSide::Top ? resolution - 1 : 0),
          Step(side == SeamSide::Left || side == SeamSide::Right ? engine::Int2(0, 1) : engine::Int2(1, 0)) {}

    engine::Int2 First;
    engine::Int2 Step;
};

}  // namespace

SeamSide Opposite(SeamSide side) {
    // Indexed by the value of `SeamSide`, so the order must follow the enumerators. The same holds
    // for the steps in `NeighborOf`.
    constexpr std::array Opposites{SeamSide::Right, SeamSide::Left, SeamSide::Top, SeamSide::Bottom};
    return Opposites[static_cast<std::size_t>(side)];
}

ChunkCoordinate NeighborOf(ChunkCoordinate coordinate, SeamSide side) {
    constexpr std::array<ChunkCoordinate, SeamSides.size()> Steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return coordinate + Steps[static_cast<std::size_t>(side)];
}

TerrainChunk::TerrainChunk(ChunkCoordinate place, engine::TerrainTile& ownTile,
                           engine::Asset<engine::HeightField> heights)
    : coordinate(place), tile(ownTile) {
    SetHeights(std::move(heights));
}

void TerrainChunk::ApplyPresentationLod(ChunkLod level, const TerrainStreamingSettings& settings) {
    if (!tile)
        return;
    lod = level;
    // The number also indexes `BaseMapDistances`: High is 0 and gives 800, Low is 2 and gives 300.
    const auto number = static_cast<int>(level);
    tile->Object().SetName(base::Format("TerrainChunk_{0}_{1}_LOD{2}", coordinate.X, coordinate.Z, number));
    tile->PixelError = settings.GetPixelError(level);
    tile->BaseMapDistance = BaseMapDistances[number];
}

void TerrainChunk::WriteEdge(SeamSide side, std::span<const float> values) {
    // Checked before the tile, so a wrong length raises even when the tile is gone.
    if (std::ssize(values) != Resolution())
        throw base::InvalidArgument("values", "Terrain seam edge length does not match chunk resolution.");
    // Equal values end here, which spares the cost of a new height field.
    if (!tile || std::ranges::equal(values, ReadEdge(side)))
        return;
    const EdgeSamples edge(side, Resolution());
    // The second argument is the size of the written block: at resolution 129 a left border gives
    // (1, 129) and a top one (129, 1).
    SetHeights(tile->Heights()->WithHeights(edge.First, edge.Step * (Resolution() - 1) + 1, values));
}

void TerrainChunk::SetHeights(engine::Asset<engine::HeightField> heights) {
    const int resolution = heights->Resolution();
    for (const auto side : SeamSides) {
        const EdgeSamples edge(side, resolution);
        auto& copy = edges[static_cast<std::size_t>(side)];
        copy.resize(resolution);
        for (int index = 0; index < resolution; ++index) {
            const engine::Int2 sample = edge.First + edge.Step * index;
            // Samples lie row by row along X, so a left or right border jumps a whole row at each
            // step.
            copy[index] = heights->Normalized()[sample.y * resolution + sample.x];
        }
    }
    // Comes last, because the move gives up the `heights` that the loops above read.
    tile->SetHeights(std::move(heights));
}

}  // namespace quarne::terrain
