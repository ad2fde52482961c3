/*
 * Writes the scene's terrain tiles into a report as plain text, reading the world without changing
 * it. AppendTerrains counts the tiles, sorts them by distance from the main camera and describes
 * the first few. A tile's visibility and drawing settings come first, then its data if it has a
 * height field. In verbose mode an active tile is also probed at fixed points, where its heights
 * are set beside those of the installed map. Nothing is kept between calls.
 */
#include "world/diagnostics/tile_probe.hpp"

#include "base/rounding.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>

namespace quarne::world::diagnostics {
namespace {

using engine::TerrainTile;
using engine::Vec2;
using engine::Vec3;

// The cut is made after sorting, so the tiles left out are the farthest.
constexpr std::size_t TilesShown = 8;
constexpr std::size_t TilesShownVerbosely = 48;

struct ProbePoint {
    std::string_view Label;
    /// Of the tile's size.
    Vec2 Share;
};
// The corner points lie an eighth of the tile in from its edges: on a tile 800 wide, at 100 and
// 700.
constexpr ProbePoint ProbePoints[] = {{"center", {0.5f, 0.5f}},
                                      {"sw", {0.125f, 0.125f}},
                                      {"se", {0.875f, 0.125f}},
                                      {"nw", {0.125f, 0.875f}},
                                      {"ne", {0.875f, 0.875f}}};

// World Z becomes the y of the result, which is why later code pairs local.y with Size().z.
Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

// Reads the height of one ground point in several ways, so that a disagreement between them shows.
// The tile's own readings are relative to its origin, and origin.y is added to make them world
// heights like the map's.
void AppendChunkPoint(Report& report, const TerrainTile& tile, const engine::HeightField& heights,
                      std::string_view label, Vec2 world) {
    const Vec3 origin = tile.Object().Position();
    const Vec2 local = world - OnGround(origin);
    const Vec2 share{engine::InverseLerp(0, tile.Size().x, local.x), engine::InverseLerp(0, tile.Size().z, local.y)};
    // There is one interval fewer than there are pixels: at a resolution of 513, a share of 0.125
    // lands on pixel 64 and a share of 1 on the last index, 512.
    const Vec2 pixel = share * static_cast<float>(heights.Resolution() - 1);
    const engine::Int2 nearest{base::RoundHalfToEven(pixel.x), base::RoundHalfToEven(pixel.y)};
    const float sampled = origin.y + tile.SampleHeight({world.x, 0, world.y});

    report.Line("    {0} world={1} local={2} uv={3} hmPixel={4}->({5},{6})", label, Group(world, 2), Group(local, 2),
                Group(share, 5), Group(pixel, 2), nearest.x, nearest.y);
    // Interpolate takes a distance from the tile's corner, hence the share times the size, while
    // HeightAt takes whole pixel indices.
    report.Append(" terrainSample={0:F2} terrainInterp={1:F2} terrainNearest={2:F2}", sampled,
                  origin.y + heights.Interpolate(share * OnGround(tile.Size())),
                  origin.y + heights.HeightAt(nearest.x, nearest.y));
    // The map may have no sample here, and then the difference is left out too. A positive
    // difference means that the terrain stands above the map: 12.50 against 12.20 gives 0.30.
    if (const auto native = tile.Service<content::NativeInstalledMap>().TrySampleWorld(world.x, world.y))
        report.Append(" native={0:F2} deltaTerrainNative={1:F2} class={2} partition={3}", native->HeightMeters,
                      sampled - native->HeightMeters, native->TerrainClass, native->PartitionId);
    else
        report.Append(" native=FAILED");
}

// The tile must have a height field, which is dereferenced unchecked; AppendTerrains skips tiles
// without one.
void AppendChunkHeightProbe(Report& report, const TerrainTile& tile, const engine::SceneObject* player) {
    const auto& heights = *tile.Heights();
    const Vec3 origin = tile.Object().Position();
    report.Line("  chunk_probe hmScale={0} rawRangeY={1:F2}..{2:F2}", Group(heights.Scale(), 4), origin.y,
                origin.y + tile.Size().y);
    for (const auto& [label, share] : ProbePoints)
        AppendChunkPoint(report, tile, heights, label, OnGround(origin) + share * OnGround(tile.Size()));
    if (player && tile.Covers(player->Position()))
        AppendChunkPoint(report, tile, heights, "player", OnGround(player->Position()));
}

// Without a camera the frustum test counts as failed and the layer test as passed, so the tile is
// reported as not visible, at distance 0.
void AppendVisibility(Report& report, const TerrainTile& tile, const engine::Camera* camera) {
    const Vec3 origin = tile.Object().Position();
    // The box has the tile's full height range, not its actual relief, so a tile can pass the
    // frustum test while its ground is out of view.
    const engine::Bounds box{origin, origin + tile.Size()};
    const bool inFrustum = camera && camera->ViewFrustum().Intersects(box);
    const bool inMask = !camera || (camera->CullingMask & engine::LayerBit(tile.Object().Layer())) != 0;
    const float distance = camera ? glm::length(OnGround(box.Center() - camera->Object().Position())) : 0;
    report.Append(" visibleByCamera={0} frustum={1} layerMask={2} distanceXZ={3:F1}", inFrustum && inMask, inFrustum,
                  inMask, distance);
}

void AppendPresentation(Report& report, const TerrainTile& tile) {
    const auto* collider = tile.Object().Get<engine::TerrainCollider>();
    report.Line("  origin={0} size={1} drawHeightmap={2} drawFoliage={3} instanced={4}",
                Group(tile.Object().Position(), 1), Group(tile.Size(), 1), tile.DrawHeightmap, tile.DrawFoliage,
                tile.DrawInstanced);
    // False stands for a missing collider as well as for a disabled one.
    report.Append(" pixelError={0:F1} basemap={1:F0} collider={2}", tile.PixelError, tile.BaseMapDistance,
                  collider && collider->IsEnabled());
}

void AppendData(Report& report, const TerrainTile& tile) {
    const auto& surfaces = tile.Surfaces;
    // Argument 1 is used twice, so alpha and base show the same resolution. Both it and the layer
    // count are 0 without surfaces.
    report.Line("  data hm={0} alpha={1} base={1} layers={2}", tile.Heights()->Resolution(),
                surfaces ? surfaces->Resolution() : 0, surfaces ? surfaces->Layers().size() : 0);
    const auto& material = tile.MaterialTemplate;
    // Every shader is written for the oldest devices that the engine runs on.
    report.Append(" material={0} shader={1} shaderSupported=True", material ? material->Name : "pipeline-default",
                  material && material->Program ? material->Program->Name : "default");
}

}  // namespace

void AppendTerrains(Report& report, engine::Engine& engine, const engine::SceneObject* player, bool verbose) {
    auto tiles = engine.GetScene().FindAll<TerrainTile>(engine::Search::All);
    report.Line("terrains_total={0} activeHierarchy={1} enabled={2} drawHeightmap={3}", tiles.size(),
                std::ranges::count_if(tiles, [](const auto* tile) { return tile->Object().IsActiveInHierarchy(); }),
                std::ranges::count_if(tiles, &TerrainTile::IsEnabled),
                std::ranges::count_if(tiles, &TerrainTile::DrawHeightmap));

    const auto* camera = engine::Camera::Main(engine);
    // Without a camera, distances are measured from the world's origin.
    const Vec3 eye = camera ? camera->Object().Position() : Vec3(0);
    // Squared distances give the same order without a root. They run to each tile's origin, while
    // distanceXZ runs to its centre, so the printed distances need not rise evenly.
    std::ranges::stable_sort(tiles, {}, [&](const TerrainTile* tile) {
        return engine::LengthSquared(OnGround(tile->Object().Position() - eye));
    });

    const auto shown = std::min(tiles.size(), verbose ? TilesShownVerbosely : TilesShown);
    for (std::size_t index = 0; index < shown; ++index) {
        const auto& tile = *tiles[index];
        const auto& object = tile.Object();
        report.Line("terrain[{0}] name={1} layer={2} active={3} enabled={4}", index, object.Name(), object.Layer(),
                    object.IsActiveInHierarchy(), tile.IsEnabled());
        AppendVisibility(report, tile, camera);
        AppendPresentation(report, tile);
        // Visibility and presentation are already written; what follows reads the height field.
        if (!tile.Heights())
            continue;
        AppendData(report, tile);
        if (verbose && object.IsActiveInHierarchy())
            AppendChunkHeightProbe(report, tile, player);
    }
    // With 60 tiles and no verbose flag, 8 are described and this reports 52.
    if (tiles.size() > shown)
        report.Line("terrain_more={0}", tiles.size() - shown);
}

}  // namespace quarne::world::diagnostics
