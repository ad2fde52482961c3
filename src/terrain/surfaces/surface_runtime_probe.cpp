/*
 * Samples the terrain class under a target at intervals and resolves it to a surface of the
 * current package. Each sample rewrites the `DeveloperMetrics` service, while `Changed` is raised
 * only when the surface or being inside the map differs from the last sample. The package comes
 * from the loader and is followed by subscription while the component is enabled.
 */
#include "terrain/surfaces/surface_runtime_probe.hpp"

#include "content/geodata/geo_package_loader.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr float ShortestInterval = 0.02f;
constexpr float MillimetersPerMeter = 1000;

}  // namespace

void SurfaceRuntimeProbe::Configure(content::GeoPackageLoader* loader, engine::Handle<engine::SceneObject> sampleTarget,
                                    float interval) {
    packageLoader = loader;
    target = std::move(sampleTarget);
    sampleInterval = std::max(ShortestInterval, interval);
    package = nullptr;
    // Does nothing but drop the old subscription while the component is disabled; `OnEnable` then
    // makes up for it.
    FollowLoader();
}

void SurfaceRuntimeProbe::FollowLoader() {
    packageSubscription = {};
    if (!packageLoader || !IsActiveAndEnabled())
        return;
    package = packageLoader->Current();
    // Loads from now on arrive through the signal; one that came earlier was picked up from
    // `Current` above.
    packageSubscription = packageLoader->Loaded.Subscribe([this](const auto& loaded) { package = loaded; });
}

void SurfaceRuntimeProbe::OnUpdate() {
    if (!package || !target || Time().UnscaledNow < nextSample)
        return;
    // Counted from now and not from the time that was due, so a long frame is not followed by a
    // burst of samples.
    nextSample = Time().UnscaledNow + sampleInterval;

    const engine::Vec3 position = target->Position();
    const auto terrainClass = Service<content::NativeInstalledMap>().TrySampleTerrainClass(position.x, position.z);
    const auto& surface = package->SurfaceCatalog.Resolve(terrainClass.value_or(0));
    // Written before the early return, because the water depth can change while the surface stays
    // the same.
    WriteMetrics(surface, position.x, position.z);
    // Compares addresses, so the same surface in a newly loaded package counts as a change. The
    // first sample always does, as `current` is still empty.
    if (&surface == current.get() && terrainClass.has_value() == insideMap)
        return;
    // Shares ownership of the package but points at the surface inside it. Set before the signal,
    // so that handlers already see the new state.
    current = {package, &surface};
    insideMap = terrainClass.has_value();
    Changed.Raise(surface, insideMap);
}

void SurfaceRuntimeProbe::WriteMetrics(const content::SurfaceDefinition& surface, float x, float z) const {
    // A measured depth goes before the surface's own: 1500 millimetres are reported as 1.5 metres.
    const auto water = Service<content::NativeInstalledMap>().TrySampleWater(x, z);
    Service<DeveloperMetrics>() = {
        .LocationId = package->Manifest.LocationId,
        .DataVersion = package->Manifest.Version,
        .CurrentSurfaceKey = surface.Key,
        .CurrentTextureKey = surface.TextureKey,
        .CurrentSurfaceId = surface.Id,
        .WaterDepth = water ? static_cast<float>(water->DepthMillimeters) / MillimetersPerMeter : surface.WaterDepth,
        .IsLiquid = surface.Liquid,
        .IsSwimmable = surface.Swimmable,
        .IsSlippery = surface.Slippery,
    };
}

}  // namespace quarne::terrain
