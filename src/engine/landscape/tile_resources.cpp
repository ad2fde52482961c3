/*
 * Keeps the GL copies of a tile's normals, base map, layer weights and patches in step with the
 * tile. Follow compares the assets it used last with the current ones, uploads again what differs
 * and drops stale patches. PatchAt builds from the assets that Follow stored, so Follow has to run
 * before it.
 */
#include "engine/landscape/tile_resources.hpp"

#include "engine/landscape/patch_geometry.hpp"

namespace quarne::engine {
namespace {

// Counted in calls of Follow: a patch last used at frame 10 goes when the count reaches 131.
constexpr std::uint64_t FramesThatAPatchIsKept = 120;

/// One border of the square of normals, in whole sides of it.
struct Border {
    Handle<TerrainTile> TerrainNeighbors::* Neighbor;
    Int2 Start;
    Int2 StartInNeighbor;
    Int2 Along;
};

// With 129 normals a side, Right pairs this tile's texels (128, 0) to (128, 128) with the
// neighbour's (0, 0) to (0, 128).
constexpr Border Borders[] = {
    {&TerrainNeighbors::Left, {0, 0}, {1, 0}, {0, 1}},
    {&TerrainNeighbors::Right, {1, 0}, {0, 0}, {0, 1}},
    {&TerrainNeighbors::Bottom, {0, 0}, {0, 1}, {1, 0}},
    {&TerrainNeighbors::Top, {0, 1}, {0, 0}, {1, 0}},
};

Int2 NormalAt(const HeightField& field, Int2 texel) {
    return field.Normals()[texel.y * field.NormalResolution() + texel.x];
}

}  // namespace

void TileResources::Follow(gl::ObjectPool& pool, const TerrainTile& tile, const Asset<AlphaMap>& tileSurfaces) {
    if (heights != tile.Heights()) {
        heights = tile.Heights();
        normals =
            gl::Texture(pool, Int2(heights->NormalResolution()), gl::PixelFormat::RedGreen, heights->Normals().data());
        // The new texture holds unjoined borders, so forgetting the earlier joins makes
        // JoinNormals write them again.
        joined = {};
        patches.clear();
    }
    if (surfaces != tileSurfaces) {
        surfaces = tileSurfaces;
        UploadSurfaces(pool);
        patches.clear();
    }
    JoinNormals(tile.Neighbors);

    ++frame;
    std::erase_if(patches, [&](const auto& entry) { return entry.second.LastUsed + FramesThatAPatchIsKept < frame; });
}

const TileResources::Patch& TileResources::PatchAt(gl::ObjectPool& pool, PatchId id) {
    const auto [entry, isNew] = patches.try_emplace(id.Index());
    if (isNew)
        entry->second = {BuildPatchGeometry(pool, *heights, id), surfaces->LayersIn(id)};
    entry->second.LastUsed = frame;
    return entry->second;
}

void TileResources::UploadSurfaces(gl::ObjectPool& pool) {
    const Int2 size(surfaces->Resolution());
    baseMap = gl::Texture(pool, size, gl::PixelFormat::Rgba, surfaces->BaseMap().Pixels.data());
    weights.clear();
    for (int layer = 0; layer < std::ssize(surfaces->Layers()); ++layer)
        weights.emplace_back(pool, size, gl::PixelFormat::Red, surfaces->SmoothWeights(layer).data());
}

/// A tile knows the slope on its own side of a border only. The mean of both sides is the same for both tiles.
void TileResources::JoinNormals(const TerrainNeighbors& neighbors) {
    const int last = heights->NormalResolution() - 1;
    for (std::size_t side = 0; side < joined.size(); ++side) {
        const auto& border = Borders[side];
        const auto& neighbor = neighbors.*border.Neighbor;
        const auto other = neighbor ? neighbor->Heights() : nullptr;
        // The exchange runs first, so a neighbour's heights are remembered even when nothing is
        // written, and an unchanged border costs no upload.
        if (std::exchange(joined[side], other) == other || !other || other->NormalResolution() != last + 1)
            continue;
        std::vector<glm::u8vec2> line;
        for (int step = 0; step <= last; ++step) {
            // Read from the height field and not from the texture, so a border that was joined
            // before is not averaged twice.
            const Int2 own = NormalAt(*heights, border.Start * last + border.Along * step);
            line.emplace_back((own + NormalAt(*other, border.StartInNeighbor * last + border.Along * step)) / 2);
        }
        // The extent is one texel across the border and the full side along it, such as 1 by 129.
        normals.Write(border.Start * last, border.Along * last + 1, line.data());
    }
}

}  // namespace quarne::engine
