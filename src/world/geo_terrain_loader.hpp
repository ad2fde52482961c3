#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "shell/configuration/client_runtime_settings.hpp"
#include "world/spawn_surface_check.hpp"

#include <string>

namespace quarne::content {
struct GeoPackage;
class GeoPackageLoader;
struct SurfacePresentationRegistry;
}  // namespace quarne::content

namespace quarne::engine {
struct Material;
struct TerrainLayer;
}  // namespace quarne::engine

namespace quarne::terrain {
class GeoTerrainPresenter;
class ZoneEnvironmentRuntime;
}  // namespace quarne::terrain

namespace quarne::world {

/// Loads the world around the local player: the geodata package, terrain and water, the zone's environment, and proof
/// that there is ground to stand on. The spawn gate holds the player meanwhile.
///
/// A load that is not replaced by another ends in either `LoadingCompleted` or `LoadingFailed`. Retrying is up to the
/// caller.
class GeoTerrainLoader final : public engine::Component {
public:
    int RequestTimeoutSeconds = 30;
    SpawnSettings Spawn;
    /// No longer used; a load says so when it is set.
    engine::Asset<engine::TerrainLayer> LegacyTerrainLayer;

    /// The nearest 2^k + 1 from 33 to 4097.
    static int NormalizeTerrainResolution(int requestedResolution);

    /// A blank address or location, and an empty registry, leave the present one.
    void ConfigureRuntime(std::string_view runtimeGeoBaseUrl, std::string_view runtimeLocationId,
                          engine::SceneObject* runtimePlayer,
                          const engine::Asset<content::SurfacePresentationRegistry>& runtimeSurfaceRegistry,
                          engine::Asset<engine::Material> runtimeTerrainMaterial, int runtimeTerrainResolution,
                          int runtimeAlphamapResolution);

    /// Starts from the beginning, whatever the state.
    void ReloadLocation();

    bool IsLoaded() const { return state == State::Loaded; }
    bool IsLoading() const { return state == State::Loading; }
    const std::string& LastError() const { return lastError; }
    const std::string& GeoBaseUrl() const { return geoBaseUrl; }
    const std::string& LocationId() const { return locationId; }
    std::string CurrentManifestVersion() const;
    std::string CurrentManifestServerChecksum() const;
    engine::SceneObject* Player() const { return player.Get(); }

    base::Signal<std::string> StatusChanged;
    /// From 0 to 1.
    base::Signal<float> ProgressChanged;
    base::Signal<std::string> DebugMessageAdded;
    /// The gate may still be closed, waiting for the server to correct the player's pose.
    base::Signal<> LoadingCompleted;
    base::Signal<std::string> LoadingFailed;
    base::Signal<bool> LoadingStateChanged;

private:
    enum class State { Idle, Loading, Loaded, Failed };
    using Package = std::shared_ptr<const content::GeoPackage>;

    void OnCreate() override { ResolvePipeline(); }

    void ResolvePipeline();
    void ConfigurePipeline();
    void OnPackageProgress(float progress, const std::string& text);
    void OnTerrainBuilt(engine::TerrainTile& tile, Package package);

    engine::Routine FinishLoading(engine::Handle<engine::TerrainTile> tile, Package package);
    void ApplyZoneEnvironment(const content::GeoManifest& manifest);
    void ReportWater();
    bool IsWaterReady() const;
    void Complete(engine::TerrainTile& tile, const content::GeoManifest& manifest);

    void ReportStatus(const std::string& text, float progress);
    void ReportDebug(const std::string& text);
    void FailLoading(const std::string& text);

    std::string geoBaseUrl{shell::ClientRuntimeSettings::ProductionGeoBaseUrl};
    std::string locationId = "first_haven";
    engine::Handle<engine::SceneObject> player;
    engine::Asset<content::SurfacePresentationRegistry> surfaceRegistry;
    engine::Asset<engine::Material> terrainMaterial;
    int terrainResolution = 513;
    int alphamapResolution = 256;

    engine::Handle<content::GeoPackageLoader> packageLoader;
    engine::Handle<terrain::GeoTerrainPresenter> terrainPresenter;
    engine::Handle<terrain::ZoneEnvironmentRuntime> environmentRuntime;
    base::Subscriptions pipelineEvents;
    engine::RoutineHandle finishing;

    State state = State::Idle;
    std::string lastError;
};

}  // namespace quarne::world
