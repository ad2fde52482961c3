/*
 * Passes heights to the collider's shape and rebuilds it, once at creation and again whenever a
 * tile beside it reports a change.
 */
#include "engine/physics/terrain_collider.hpp"

#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

void TerrainCollider::SetHeights(Asset<HeightField> heights) {
    terrain = {std::move(heights)};
    Rebuild();
}

void TerrainCollider::OnCreate() {
    // Without a tile on the object at this moment, the heights stay unset until someone calls
    // SetHeights.
    if (auto* tile = Object().Get<TerrainTile>()) {
        SetHeights(tile->Heights());
        Listen(tile->HeightsChanged, [this, tile] { SetHeights(tile->Heights()); });
    }
}

}  // namespace quarne::engine
