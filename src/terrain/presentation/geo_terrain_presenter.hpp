#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "terrain/generation/procedural_terrain_profile.hpp"

#include <cstdint>
#include <string>

namespace quarne::content {
struct GeoPackage;
class GeoPackageLoader;
struct SurfacePresentationRegistry;
}  // namespace quarne::content

namespace quarne::engine {
struct Material;
class TerrainTile;
}  // namespace quarne::engine

namespace quarne::terrain {

class ClientTerrainStreamer;
class IWaterSurfaceProvider;
struct TerrainGenerationProfile;
struct WaterProfile;
class WorldWaterSystem;

/// What a template may set on a `GeoTerrainPresenter`. The client itself runs with these defaults.
struct TerrainPresenterOptions {
    /// Empty means the presenter's own object.
    engine::Handle<engine::SceneObject> terrainParent;
    /// Of heights that a single terrain generates between two frames.
    int rowsPerFrame = 16;
    bool replaceExistingTerrain = true;
    /// Without either of these two, the whole location becomes a single terrain tile.
    bool useProceduralClientTerrain = true;
    bool streamProceduralChunks = true;
    engine::Asset<TerrainGenerationProfile> terrainGenerationProfile;
    /// 0 leaves the seed to the location and its version.
    std::int32_t proceduralSeedOverride = 0;
    ProceduralTerrainProfile proceduralProfile;
    engine::Asset<WaterProfile> waterProfile;
    engine::Asset<engine::Material> waterMaterial;
    /// Empty means the terrain's parent.
    engine::Handle<engine::SceneObject> waterParent;
};

/// Turns each package that a loader produces into terrain and water. A build raises either `Built` or `Failed`,
/// unless a newer package or switching the presenter off stops it.
class GeoTerrainPresenter final : public engine::Component {
public:
    using Package = std::shared_ptr<const content::GeoPackage>;

    TerrainPresenterOptions Options;

    void Configure(content::GeoPackageLoader* loader,
                   const engine::Asset<content::SurfacePresentationRegistry>& registry,
                   engine::Asset<engine::Material> material, int requestedHeightmapResolution,
                   int requestedAlphamapResolution);
    /// The player, whom terrain and water follow.
    void ConfigureStreamingTarget(engine::Handle<engine::SceneObject> target) { streamingTarget = std::move(target); }

    /// Stops a running build and starts another.
    void OnPackageLoaded(Package package);
    void DestroyGeneratedTerrain();

    /// The tile that was last reported. A streamed one is reused for another chunk once the player has left.
    engine::TerrainTile* CurrentTerrain() const { return generatedTerrain.Get(); }
    /// Empty while a build runs.
    const Package& CurrentPackage() const { return currentPackage; }
    /// Each is empty until a build needs it.
    ClientTerrainStreamer* TerrainStreamer() const { return terrainStreamer.Get(); }
    WorldWaterSystem* WaterSystem() const { return waterSystem.Get(); }

    base::Signal<engine::TerrainTile&, Package> Built;
    base::Signal<std::string> Failed;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Options.terrainParent, "terrainParent");
        json.Field(self.Options.rowsPerFrame, "rowsPerFrame");
        json.Field(self.Options.replaceExistingTerrain, "replaceExistingTerrain");
        json.Field(self.Options.useProceduralClientTerrain, "useProceduralClientTerrain");
        json.Field(self.Options.streamProceduralChunks, "streamProceduralChunks");
        json.Field(self.Options.terrainGenerationProfile, "terrainGenerationProfile");
        json.Field(self.Options.proceduralSeedOverride, "proceduralSeedOverride");
        json.Field(self.Options.proceduralProfile, "proceduralProfile");
        json.Field(self.Options.waterProfile, "waterProfile");
        json.Field(self.Options.waterMaterial, "waterMaterial");
        json.Field(self.Options.waterParent, "waterParent");
    }

private:
    void OnEnable() override { ListenToLoader(); }
    void OnDisable() override;
    void OnDestroy() override { DestroyGeneratedTerrain(); }

    void ListenToLoader();
    engine::Routine Build(Package package);
    void RequireValidRegistry() const;
    engine::Routine BuildStreamingTerrain(Package package);
    /// Gives the package to report, whose default spawn may have been put on the ground.
    engine::RoutineOf<Package> BuildSingleTerrain(Package package);
    void SetupWater();
    engine::Asset<WaterProfile> ResolveWaterProfile() const;
    std::shared_ptr<const IWaterSurfaceProvider> MakeLevelProvider(const engine::Asset<WaterProfile>& profile) const;
    void Fail(const std::exception& error);

    std::int32_t SeedOf(const content::GeoPackage& package) const;
    engine::SceneObject& TerrainParent() const;

    engine::Handle<content::GeoPackageLoader> packageLoader;
    base::Subscription packageSubscription;
    engine::Asset<content::SurfacePresentationRegistry> surfaceRegistry;
    engine::Asset<engine::Material> terrainMaterial;
    int heightmapResolution = 513;
    int alphamapResolution = 256;
    engine::Handle<engine::SceneObject> streamingTarget;

    engine::Handle<ClientTerrainStreamer> terrainStreamer;
    engine::Handle<WorldWaterSystem> waterSystem;
    engine::Handle<engine::TerrainTile> generatedTerrain;
    /// The tile of the single-terrain branch, which no streamer owns.
    engine::Handle<engine::TerrainTile> singleTerrain;
    Package currentPackage;
};

}  // namespace quarne::terrain
