/*
 * Reuses terrain tiles instead of making a new one for each chunk. `Acquire` hands out an inactive
 * tile, the caller fills it, and `Show` switches it on; `Recycle` empties it and puts it at the
 * back of the queue.
 */
#include "terrain/streaming/tile_pool.hpp"

#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/scene/scene_object.hpp"

#include <utility>

namespace quarne::terrain {
namespace {

void SwitchParts(engine::TerrainTile& tile, bool on) {
    tile.DrawHeightmap = on;
    tile.SetEnabled(on);
    tile.Object().GetOrAdd<engine::TerrainCollider>().SetEnabled(on);
}

}  // namespace

engine::TerrainTile& TilePool::Acquire(engine::SceneObject& parent) {
    // Tiles destroyed while they waited leave empty handles, which are dropped on the way.
    while (!waiting.empty()) {
        auto* tile = waiting.front().Get();
        waiting.pop_front();
        if (tile) {
            tile->Object().SetParent(&parent);
            return *tile;
        }
    }
    auto& object = parent.AddChild("TerrainChunk");
    // Done before the parts are added, so that an unfilled tile is not active until `Show`.
    object.SetActive(false);
    auto& tile = object.Add<engine::TerrainTile>();
    object.Add<engine::TerrainCollider>();
    return tile;
}

void TilePool::Show(engine::TerrainTile& tile) {
    SwitchParts(tile, true);
    tile.Object().SetActive(true);
    // Physics takes over the tile's new place at once instead of at its next step.
    tile.Service<engine::Physics>().SyncTransforms();
}

// Hand a tile back once per `Acquire`: a second entry in the queue would give it to two chunks.
void TilePool::Recycle(engine::TerrainTile* tile) {
    if (!tile)
        return;
    SwitchParts(*tile, false);
    tile->Object().SetActive(false);
    tile->Neighbors = {};
    tile->Surfaces = nullptr;
    tile->SetHeights(nullptr);
    waiting.emplace_back(tile);
}

void TilePool::Destroy(engine::TerrainTile* tile) {
    if (tile)
        tile->Object().Destroy();
}

void TilePool::DestroyAll() {
    // The queue is emptied before the first tile is destroyed.
    for (const auto& tile : std::exchange(waiting, {}))
        Destroy(tile.Get());
}

}  // namespace quarne::terrain
