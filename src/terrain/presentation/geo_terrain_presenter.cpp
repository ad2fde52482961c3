/*
 * Builds the visible terrain when a geo package arrives, then sets up its water. Configure
 * subscribes to the loader, and each package that loads stops the running build and starts a new
 * one. That routine either streams chunks around a target or prepares one terrain, and both ways
 * leave their result in generatedTerrain. Only then is currentPackage set, the water configured
 * from it and Built raised, in that order. An exception on the way ends in Failed and in the log.
 */
#include "terrain/presentation/geo_terrain_presenter.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "base/type_name.hpp"
#include "content/geodata/geo_package_loader.hpp"
#include "content/map/native_installed_map.hpp"
#include "content/surfaces/surface_presentation_registry_provider.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/generation/terrain_generation_profile.hpp"
#include "terrain/presentation/single_terrain.hpp"
#include "terrain/resolutions.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "terrain/water/native_map_water_surface_provider.hpp"
#include "terrain/water/procedural_water_surface_provider.hpp"
#include "terrain/water/world_water_system.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

using Package = GeoTerrainPresenter::Package;

/// How far up a location's height range its water lies when no profile says.
constexpr float AutomaticWaterShare = 0.24f;

// A range from 100 to 300 gives 148. A reversed range gives its first value, and one with fewer
// than two values gives 0.
float ResolveAutomaticWaterLevel(const content::GeoManifest& manifest) {
    const auto& range = manifest.HeightRange;
    return range.size() < 2 ? 0 : range[0] + std::max(0.0f, range[1] - range[0]) * AutomaticWaterShare;
}

engine::Vec3 ResolveInitialStreamingPosition(const content::GeoManifest& manifest, const engine::SceneObject& target) {
    const auto& spawn = manifest.DefaultSpawn;
    // The manifest keeps height in Z and north in Y, while the scene has height second, so the two
    // are swapped.
    return spawn ? engine::Vec3(spawn->X, spawn->Z, spawn->Y) : target.Position();
}

}  // namespace

void GeoTerrainPresenter::Configure(content::GeoPackageLoader* loader,
                                    const engine::Asset<content::SurfacePresentationRegistry>& registry,
                                    engine::Asset<engine::Material> material, int requestedHeightmapResolution,
                                    int requestedAlphamapResolution) {
    packageLoader = loader;
    surfaceRegistry = Service<content::SurfacePresentationRegistryProvider>().Resolve(registry);
    terrainMaterial = std::move(material);
    heightmapResolution = std::max(MinHeightmapResolution, requestedHeightmapResolution);
    alphamapResolution = std::max(MinAlphamapResolution, requestedAlphamapResolution);
    ListenToLoader();
}

// Dropping the old subscription first keeps repeated calls from adding up. Without a loader, or
// while the component is inactive, it listens to nothing.
void GeoTerrainPresenter::ListenToLoader() {
    packageSubscription = {};
    if (packageLoader && IsActiveAndEnabled())
        packageSubscription =
            packageLoader->Loaded.Subscribe([this](const Package& loaded) { OnPackageLoaded(loaded); });
}

void GeoTerrainPresenter::OnDisable() {
    packageSubscription = {};
    // Keeps a half-done build from going on while the component is disabled.
    StopAllRoutines();
}

void GeoTerrainPresenter::OnPackageLoaded(Package package) {
    // Resolved again for each package, as the provider may have a different answer by now than it
    // had in Configure.
    surfaceRegistry = Service<content::SurfacePresentationRegistryProvider>().Resolve(surfaceRegistry);
    // This is only logged. The build starts all the same, and its own check then raises Failed.
    if (!surfaceRegistry)
        base::LogError("No usable SurfacePresentationRegistry was found in the downloaded surface bundle or Resources. "
                       "Publish the surface bundle or rebuild generated surface presentations.");
    // Two builds at once would write the same members, so the newer package takes over.
    StopAllRoutines();
    StartRoutine(Build(std::move(package)));
}

// Takes its own copy of the package pointer, because the routine runs on after the call that
// started it.
engine::Routine GeoTerrainPresenter::Build(Package package) {
    // Stays null until the terrain stands, so a build that fails before that leaves no current
    // package.
    currentPackage = nullptr;
    try {
        if (!package)
            throw base::InvalidArgument("package");
        RequireValidRegistry();
        // Streaming takes both options. Otherwise the single terrain is built, which also returns
        // the package with the manifest its preparation produced.
        if (Options.useProceduralClientTerrain && Options.streamProceduralChunks)
            co_await BuildStreamingTerrain(package);
        else
            package = co_await BuildSingleTerrain(package);
        // Must come before SetupWater, which reads the water level and the seed through
        // currentPackage.
        currentPackage = package;
        SetupWater();
        Built.Raise(*generatedTerrain, package);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void GeoTerrainPresenter::RequireValidRegistry() const {
    if (!surfaceRegistry)
        throw base::InvalidOperation("SurfacePresentationRegistry is not assigned.");
    if (const auto problems = surfaceRegistry->ValidateRegistry(); !problems.empty())
        throw base::InvalidOperation(base::Join(problems, "; "));
}

engine::Routine GeoTerrainPresenter::BuildStreamingTerrain(Package package) {
    if (!streamingTarget)
        throw base::InvalidOperation("Streaming target/player is not configured.");
    // Here the old terrain goes before the new one is built, so a failure later in this routine
    // does not bring it back.
    if (Options.replaceExistingTerrain)
        DestroyGeneratedTerrain();

    const auto seed = SeedOf(*package);
    terrainStreamer = Object().GetOrAdd<ClientTerrainStreamer>();
    terrainStreamer->Configure({.FollowTarget = streamingTarget,
                                .Parent = TerrainParent(),
                                .Package = package,
                                .SurfaceRegistry = surfaceRegistry,
                                .Material = terrainMaterial,
                                .GenerationProfile = Options.proceduralProfile,
                                .GenerationSeed = seed,
                                .HeightmapResolution = heightmapResolution,
                                .AlphamapResolution = alphamapResolution,
                                .RowsPerFrame = Options.rowsPerFrame,
                                .TerrainProfile = Options.terrainGenerationProfile});
    co_await terrainStreamer->BuildInitialArea(ResolveInitialStreamingPosition(package->Manifest, *streamingTarget));

    // The streamer is tested again because it may have gone during the frames that the wait took.
    generatedTerrain = terrainStreamer ? terrainStreamer->CenterTerrain() : nullptr;
    if (!generatedTerrain)
        throw base::InvalidOperation("Chunk streamer did not create the center Terrain.");
    base::LogInfo("Terrain streaming ready: seed={0}, activeChunks={1}.", seed, terrainStreamer->ActiveChunkCount());
}

engine::RoutineOf<Package> GeoTerrainPresenter::BuildSingleTerrain(Package package) {
    const auto terrain = co_await SingleTerrain::Prepare(
        GetEngine(),
        {.Package = package,
         .SurfaceRegistry = surfaceRegistry,
         .HeightmapResolution = heightmapResolution,
         .AlphamapResolution = alphamapResolution,
         .Profile = Options.useProceduralClientTerrain ? std::optional(Options.proceduralProfile) : std::nullopt,
         .Seed = SeedOf(*package),
         .RowsPerFrame = Options.rowsPerFrame});
    // The old terrain goes only once the new one is prepared, so it stays in view meanwhile and
    // survives a failed preparation.
    if (Options.replaceExistingTerrain)
        DestroyGeneratedTerrain();
    generatedTerrain = singleTerrain = terrain.Show(TerrainParent(), terrainMaterial);

    // The new manifest goes into a copy, so others who hold the loaded package see no change in
    // it.
    auto shown = std::make_shared<content::GeoPackage>(*package);
    shown->Manifest = terrain.Manifest;
    co_return shown;
}

// Clears the results of both modes, since the options may have changed since the last build.
void GeoTerrainPresenter::DestroyGeneratedTerrain() {
    if (terrainStreamer)
        terrainStreamer->ResetStreaming(false);
    if (singleTerrain)
        singleTerrain->Object().Destroy();
    generatedTerrain = {};
}

void GeoTerrainPresenter::SetupWater() {
    // The profile is resolved before the early return because its Enabled flag helps to decide it.
    // Without a streaming target nothing is configured, and a water system that exists is left as
    // it was.
    const auto profile = ResolveWaterProfile();
    // A system that exists is configured with a disabled profile too, which switches off the water and nothing else.
    if (!streamingTarget || (!profile->Enabled && !waterSystem))
        return;
    waterSystem = Object().GetOrAdd<WorldWaterSystem>();
    auto& parent = Options.waterParent ? *Options.waterParent : TerrainParent();
    waterSystem->Configure(*streamingTarget, &parent, Options.waterMaterial, ProfileWaterDefinitionSource(profile),
                           MakeLevelProvider(profile));
}

// The first that is set wins: the presenter's own profile, then the generation asset's, then a
// default at the automatic level. That last case reads currentPackage, which must be set by then.
engine::Asset<WaterProfile> GeoTerrainPresenter::ResolveWaterProfile() const {
    if (Options.waterProfile)
        return Options.waterProfile;
    if (const auto& generation = Options.terrainGenerationProfile; generation && generation->water)
        return generation->water;
    return WaterProfile::CreateRuntimeDefault(ResolveAutomaticWaterLevel(currentPackage->Manifest));
}

std::shared_ptr<const IWaterSurfaceProvider>
GeoTerrainPresenter::MakeLevelProvider(const engine::Asset<WaterProfile>& profile) const {
    // A mounted native map takes precedence, and the profile and seed then play no part in the
    // levels.
    if (Service<content::NativeInstalledMap>().IsMounted())
        return std::make_shared<NativeMapWaterSurfaceProvider>(GetEngine());
    const auto& generation = Options.terrainGenerationProfile;
    const auto seed = SeedOf(*currentPackage);
    // A seed override in the generation asset beats the presenter's seed here: 7 there gives 7,
    // and 0 gives what SeedOf returned.
    return std::make_shared<ProceduralWaterSurfaceProvider>(profile, generation ? generation->ResolveSeed(seed) : seed);
}

void GeoTerrainPresenter::Fail(const std::exception& error) {
    Failed.Raise(error.what());
    base::LogError(base::DescribeError(error));
}

// An override of 0 means none. The seed then follows from the location and version, so a new
// version of a location gets a new seed.
std::int32_t GeoTerrainPresenter::SeedOf(const content::GeoPackage& package) const {
    if (Options.proceduralSeedOverride != 0)
        return Options.proceduralSeedOverride;
    return ProceduralTerrainGenerator::StableSeed(package.Manifest.LocationId, package.Manifest.Version);
}

engine::SceneObject& GeoTerrainPresenter::TerrainParent() const {
    return Options.terrainParent ? *Options.terrainParent : Object();
}

}  // namespace quarne::terrain
