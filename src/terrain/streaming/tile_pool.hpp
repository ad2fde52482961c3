#pragma once

#include "engine/scene/handle.hpp"

#include <deque>

namespace quarne::engine {
class SceneObject;
class TerrainTile;
}  // namespace quarne::engine

namespace quarne::terrain {

/// Terrain tiles with colliders that wait, switched off and empty, for their next chunk.
class TilePool {
public:
    /// The tile that has waited longest, or else a new one. Its object is inactive.
    engine::TerrainTile& Acquire(engine::SceneObject& parent);
    /// Switches a filled tile on. It can be stood on in the same frame.
    static void Show(engine::TerrainTile& tile);

    /// Both do nothing without a tile.
    void Recycle(engine::TerrainTile* tile);
    static void Destroy(engine::TerrainTile* tile);
    void DestroyAll();

private:
    std::deque<engine::Handle<engine::TerrainTile>> waiting;
};

}  // namespace quarne::terrain
