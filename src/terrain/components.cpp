/*
 * Registers two terrain components under string names, which are spelled like their types but are
 * separate text, so renaming a type leaves the registered name as it is.
 */
#include "terrain/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/render/material.hpp"
#include "terrain/generation/terrain_generation_profile.hpp"
#include "terrain/presentation/geo_terrain_presenter.hpp"
#include "terrain/surfaces/surface_runtime_probe.hpp"
#include "terrain/water/water_profile.hpp"

namespace quarne::terrain {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<GeoTerrainPresenter>("GeoTerrainPresenter");
    registry.Add<SurfaceRuntimeProbe>("SurfaceRuntimeProbe");
}

}  // namespace quarne::terrain
