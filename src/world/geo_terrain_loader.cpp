/*
 * Takes one load of the world from request to success or failure, as a chain of events.
 * ReloadLocation closes the player's spawn gate, hands the settings to the package loader and the
 * terrain presenter, and starts the loader. When the presenter reports a built tile, the
 * FinishLoading routine applies the environment, checks the ground under the spawn and ends in
 * Complete. Errors from either component or from the routine meet in FailLoading. The state field
 * ties this together: a tile that arrives while no load is running is dropped.
 */
#include "world/geo_terrain_loader.hpp"

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/rounding.hpp"
#include "base/text.hpp"
#include "content/geodata/geo_package_loader.hpp"
#include "content/map/native_installed_map.hpp"
#include "content/surfaces/surface_presentation_registry_provider.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/environment/zone_environment_runtime.hpp"
#include "terrain/presentation/geo_terrain_presenter.hpp"
#include "terrain/resolutions.hpp"
#include "terrain/water/world_water_system.hpp"
#include "world/player_spawn_gate.hpp"
#include "world/terrain_player_safety.hpp"

namespace quarne::world {
namespace {

using base::Format;

constexpr int MaxTerrainResolution = 4097;
constexpr int MaxAlphamapResolution = 2048;

/// Where each step stands on the progress bar.
namespace progress_at {
// The values rise in the order of the steps, so that the bar moves forward from one step to the
// next.
constexpr float Start = 0.02f;
constexpr float PackageAsked = 0.05f;
constexpr float PackageReady = 0.78f;
constexpr float TerrainBuilt = 0.88f;
constexpr float Probing = 0.97f;
}  // namespace progress_at

std::string Stamped(const std::string& text) {
    return Format("[{0}] {1}", base::FormatLocalTime("HH:mm:ss"), text);
}

}  // namespace

int GeoTerrainLoader::NormalizeTerrainResolution(int requestedResolution) {
    return terrain::NearestHeightmapResolution(requestedResolution, MaxTerrainResolution);
}

// The player, the material and both resolutions are replaced even by null or by odd values, unlike
// the other settings. The package loader and the presenter receive them in ConfigurePipeline, so
// they take effect with the next ReloadLocation.
void GeoTerrainLoader::ConfigureRuntime(
    std::string_view runtimeGeoBaseUrl, std::string_view runtimeLocationId, engine::SceneObject* runtimePlayer,
    const engine::Asset<content::SurfacePresentationRegistry>& runtimeSurfaceRegistry,
    engine::Asset<engine::Material> runtimeTerrainMaterial, int runtimeTerrainResolution,
    int runtimeAlphamapResolution) {
    // Spaces are trimmed first, since a space after the final slash would otherwise shield it:
    // "host/geo/ " becomes "host/geo".
    if (!base::IsBlank(runtimeGeoBaseUrl))
        geoBaseUrl = base::TrimEnd(base::Trim(runtimeGeoBaseUrl), '/');
    if (!base::IsBlank(runtimeLocationId))
        locationId = base::Trim(runtimeLocationId);
    if (runtimeSurfaceRegistry)
        surfaceRegistry = runtimeSurfaceRegistry;
    player = runtimePlayer;
    terrainMaterial = std::move(runtimeTerrainMaterial);
    // This value is snapped to a valid size, so 500 becomes 513, while the alphamap size below is
    // only clamped, so 5000 becomes 2048.
    terrainResolution = NormalizeTerrainResolution(runtimeTerrainResolution);
    alphamapResolution = std::clamp(runtimeAlphamapResolution, terrain::MinAlphamapResolution, MaxAlphamapResolution);
    ResolvePipeline();
}

// On a disabled or inactive loader this only logs: the state stays as it was and LoadingFailed is
// not raised.
void GeoTerrainLoader::ReloadLocation() {
    if (!IsActiveAndEnabled())
        return base::LogError("GeoTerrainLoader отключён или его объект неактивен.");
    finishing.Stop();  // Its tile is about to be destroyed.
    ResolvePipeline();
    // This must come before ConfigurePipeline, which dereferences the registry. The state is not
    // yet Loading here, so listeners hear LoadingStateChanged(false) without a preceding true from
    // this call.
    if (!surfaceRegistry)
        return FailLoading("Новый terrain pipeline не готов. Пересоберите представления поверхностей и проверьте, что "
                           "ресурс SurfacePresentationRegistry существует.");

    // The gate closes before the reload begins, so that the player is already held when the ground
    // goes.
    if (player)
        player->GetOrAdd<PlayerSpawnGate>().Close("waiting for verified terrain surface");
    lastError.clear();
    // Must be set before the package loader starts, because OnTerrainBuilt ignores tiles in any
    // other state.
    state = State::Loading;
    LoadingStateChanged.Raise(true);
    ReportStatus("Подготовка загрузки мира...", progress_at::Start);
    ConfigurePipeline();
    packageLoader->Reload();
}

// Empty while the package loader holds no package; the checksum below follows the same rule.
std::string GeoTerrainLoader::CurrentManifestVersion() const {
    return packageLoader && packageLoader->Current() ? packageLoader->Current()->Manifest.Version : "";
}

std::string GeoTerrainLoader::CurrentManifestServerChecksum() const {
    return packageLoader && packageLoader->Current() ? packageLoader->Current()->Manifest.ServerChecksum : "";
}

// Runs on creation, on each configuration and on each reload, so it has to be repeatable: GetOrAdd
// reuses a component that is already there.
void GeoTerrainLoader::ResolvePipeline() {
    packageLoader = Object().GetOrAdd<content::GeoPackageLoader>();
    terrainPresenter = Object().GetOrAdd<terrain::GeoTerrainPresenter>();
    environmentRuntime = Object().GetOrAdd<terrain::ZoneEnvironmentRuntime>();
    // The present registry goes in and the answer replaces it. The answer may be empty, which
    // ReloadLocation checks.
    surfaceRegistry = Service<content::SurfacePresentationRegistryProvider>().Resolve(surfaceRegistry);

    // Without this, each further run would add another set of handlers, and one failure would be
    // reported several times.
    pipelineEvents.Clear();
    pipelineEvents += packageLoader->Progress.Subscribe(std::bind_front(&GeoTerrainLoader::OnPackageProgress, this));
    pipelineEvents += terrainPresenter->Built.Subscribe(std::bind_front(&GeoTerrainLoader::OnTerrainBuilt, this));
    pipelineEvents +=
        packageLoader->Failed.Subscribe([this](const std::string& text) { FailLoading("Ошибка GeoPackage: " + text); });
    pipelineEvents += terrainPresenter->Failed.Subscribe(
        [this](const std::string& text) { FailLoading("Ошибка построения Terrain: " + text); });
}

// Needs the components from ResolvePipeline and a registry that is not empty.
void GeoTerrainLoader::ConfigurePipeline() {
    // A timeout of zero or less becomes one second.
    packageLoader->Configure(geoBaseUrl, locationId, std::max(1, RequestTimeoutSeconds));
    terrainPresenter->ConfigureStreamingTarget(player);
    terrainPresenter->Configure(packageLoader.Get(), surfaceRegistry, terrainMaterial, terrainResolution,
                                alphamapResolution);

    ReportDebug("Используется verified GeoPackage pipeline.");
    ReportDebug(Format("Surface registry: {0}; entries={1}", surfaceRegistry->Name, surfaceRegistry->Entries.size()));
    if (LegacyTerrainLayer)
        ReportDebug(Format("Legacy terrain layer '{0}' is ignored: surfaces come from the native terrain classes and "
                           "the generated registry.",
                           LegacyTerrainLayer->Name));
}

// Fits the package's own progress from 0 to 1 into its stretch of the bar: 0 shows as 5%, a half
// as 41.5% before rounding, and 1 as 78%.
void GeoTerrainLoader::OnPackageProgress(float progress, const std::string& text) {
    ReportStatus(base::IsBlank(text) ? "Загрузка геодаты..." : text,
                 engine::Lerp(progress_at::PackageAsked, progress_at::PackageReady, progress));
}

void GeoTerrainLoader::OnTerrainBuilt(engine::TerrainTile& tile, Package package) {
    // An earlier load's terrain may still arrive after the next load has failed.
    if (!IsLoading())
        return;
    // If a load delivers a second tile, finishing starts over with the newer one.
    finishing.Stop();
    finishing = StartRoutine(FinishLoading(tile, std::move(package)));
}

// The routine spans several frames, so it holds the tile by a handle, which can turn out empty,
// and shares ownership of the package, which keeps the manifest alive until the end.
engine::Routine GeoTerrainLoader::FinishLoading(engine::Handle<engine::TerrainTile> tile, Package package) {
    // Until its first wait a routine has no handle, so a listener that reloads or fails could not stop it.
    co_await engine::NextFrame();
    // An exception from any step in this block, the surface check included, becomes a failed load.
    try {
        if (!tile || !package)
            throw base::InvalidOperation("GeoTerrainPresenter вернул пустой Terrain или manifest.");
        ReportStatus("Terrain и поверхности созданы", progress_at::TerrainBuilt);
        ApplyZoneEnvironment(package->Manifest);
        ReportWater();
        if (!player)
            throw base::InvalidOperation("Player не назначен в GeoTerrainLoader.");

        SpawnSurfaceCheck check(
            *player, *tile, Spawn,
            {.Debug = [this](const std::string& text) { ReportDebug(text); },
             .ProbingStarted = [this] { ReportStatus("Ожидание физической поверхности...", progress_at::Probing); }});
        co_await check.Run(package->Manifest);
        // Reached only when the check has ended without raising, so the safety component starts
        // from ground that was found.
        Object().GetOrAdd<TerrainPlayerSafety>().Configure(*player, tile.Get(), terrainPresenter->TerrainStreamer());
    } catch (const std::exception& error) {
        FailLoading(error.what());
        co_return;
    }
    // Outside the try block, so an exception from a listener of LoadingCompleted does not turn a
    // finished load into a failed one.
    Complete(*tile, package->Manifest);
}

// The server's environment wins once it lists a body of water. One without any is treated as not
// yet received, and a state made from the manifest's water level takes its place.
void GeoTerrainLoader::ApplyZoneEnvironment(const content::GeoManifest& manifest) {
    auto environment = Service<terrain::ZoneEnvironmentHub>().Current();
    if (environment->WaterBodies().empty()) {
        environment = terrain::ZoneEnvironmentState::FromLegacyManifest(manifest.WaterLevel);
        ReportDebug("ZoneEnvironment ещё не получен; используется manifest.water_level.");
    } else {
        ReportDebug(Format("Получен серверный ZoneEnvironment revision={0}; waterBodies={1}.", environment->Revision(),
                           environment->WaterBodies().size()));
    }
    environmentRuntime->SetState(std::move(environment));
}

// Missing water is only noted and does not fail the load. The dereference of the water system
// below relies on IsWaterReady having found one.
void GeoTerrainLoader::ReportWater() {
    if (!IsWaterReady())
        return ReportDebug("Water renderer disabled or no liquid surface is available.");
    ReportDebug(Format("Water renderer ready: nativeMap={0}, level={1:0.###} м.",
                       Service<content::NativeInstalledMap>().IsMounted(),
                       terrainPresenter->WaterSystem()->SeaLevel()));
}

bool GeoTerrainLoader::IsWaterReady() const {
    const auto* water = terrainPresenter->WaterSystem();
    return water && water->IsReady();
}

// The state changes before any signal goes out, so a listener that asks IsLoaded gets true.
// LoadingCompleted comes last, after the bar has reached 1.
void GeoTerrainLoader::Complete(engine::TerrainTile& tile, const content::GeoManifest& manifest) {
    state = State::Loaded;
    LoadingStateChanged.Raise(false);
    ReportStatus("Мир загружен", 1);
    ReportDebug(Format("Локация загружена: {0}; TerrainLayers={1}; Water={2}", manifest.DisplayName,
                       tile.Surfaces ? tile.Surfaces->Layers().size() : 0, IsWaterReady()));
    LoadingCompleted.Raise();
}

void GeoTerrainLoader::ReportStatus(const std::string& text, float progress) {
    StatusChanged.Raise(text);
    ProgressChanged.Raise(progress);
    ReportDebug(Format("{0} ({1}%)", text, base::RoundHalfToEven(progress * 100)));
}

// The log and the listeners get the same line, with the same time on it.
void GeoTerrainLoader::ReportDebug(const std::string& text) {
    const auto line = Stamped(text);
    base::LogInfo(line);
    DebugMessageAdded.Raise(line);
}

// Stops the finishing routine first, so that it cannot complete a load already declared failed.
// The gate is closed if it was open and stays closed, and LastError is set before listeners are
// told. StatusChanged carries a short fixed text, DebugMessageAdded the stamped line, and
// LoadingFailed the bare reason.
void GeoTerrainLoader::FailLoading(const std::string& text) {
    finishing.Stop();
    if (player)
        player->GetOrAdd<PlayerSpawnGate>().KeepClosed("world loading failed");
    state = State::Failed;
    lastError = text;
    LoadingStateChanged.Raise(false);

    const auto line = Stamped("ОШИБКА: " + text);
    base::LogError(line);
    StatusChanged.Raise("Ошибка загрузки мира");
    DebugMessageAdded.Raise(line);
    LoadingFailed.Raise(text);
}

}  // namespace quarne::world
