/*
 * Keeps the shared list of enabled tiles in step with each tile's enabling and disabling, and
 * answers point queries against its heights. Both queries subtract only the object's position,
 * which is why rotation and scale play no part.
 */
#include "engine/landscape/terrain_tile.hpp"

#include "engine/scene/scene_object.hpp"

namespace quarne::engine {
namespace {

struct SharedTerrainMaterial {
    explicit SharedTerrainMaterial(Engine& engine) : Instance(MakeMaterial(engine, TerrainShader)) {}
    Asset<Material> Instance;
};

}  // namespace

void TerrainTile::SetHeights(Asset<HeightField> value) {
    heights = std::move(value);
    // Raised after the new field is stored, so a listener that asks the tile already reads the new
    // heights.
    HeightsChanged.Raise();
}

bool TerrainTile::Covers(Vec3 worldPosition) const {
    const Vec3 local = worldPosition - Object().Position();
    return heights && local.x >= 0 && local.x <= Size().x && local.z >= 0 && local.z <= Size().z;
}

float TerrainTile::SampleHeight(Vec3 worldPosition) const {
    const Vec3 local = worldPosition - Object().Position();
    return heights ? heights->Interpolate({local.x, local.z}) : 0;
}

void TerrainTile::OnEnable() {
    Service<EnabledTerrainTiles>().push_back(this);
}

void TerrainTile::OnDisable() {
    std::erase(Service<EnabledTerrainTiles>(), this);
}

Asset<Material> DefaultTerrainMaterial(Engine& engine) {
    return engine.Service<SharedTerrainMaterial>().Instance;
}

}  // namespace quarne::engine
