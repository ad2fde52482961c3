#pragma once

#include "content/geodata/geo_manifest.hpp"
#include "content/surfaces/surface_presentation_registry.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "terrain/generation/procedural_terrain_profile.hpp"

namespace quarne::content {
struct GeoPackage;
}

namespace quarne::engine {
class AlphaMap;
class Engine;
class HeightField;
class SceneObject;
class TerrainTile;
}  // namespace quarne::engine

namespace quarne::terrain {

/// A whole location as one terrain tile, ready to be shown.
struct SingleTerrain {
    struct Recipe {
        std::shared_ptr<const content::GeoPackage> Package;
        engine::Asset<content::SurfacePresentationRegistry> SurfaceRegistry;
        int HeightmapResolution = 0;
        int AlphamapResolution = 0;
        /// Without a profile the heights come from the package's image, whose top is north.
        std::optional<ProceduralTerrainProfile> Profile;
        std::int32_t Seed = 0;
        int RowsPerFrame = 1;
    };

    /// The surfaces come from the installed map, so this fails without one.
    static engine::RoutineOf<SingleTerrain> Prepare(engine::Engine& engine, Recipe recipe);

    /// Adds the tile, with its collider, to the scene.
    engine::TerrainTile& Show(engine::SceneObject& parent, const engine::Asset<engine::Material>& material) const;

    /// The package's, but that generating puts the default spawn on the ground.
    content::GeoManifest Manifest;
    engine::Vec3 Position{0};
    engine::Asset<engine::HeightField> Heights;
    engine::Asset<engine::AlphaMap> Surfaces;
};

}  // namespace quarne::terrain
