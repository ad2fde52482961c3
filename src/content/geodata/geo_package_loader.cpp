/*
 * Runs one load at a time as a routine that waits for the startup update check, tries to mount the
 * installed map and otherwise downloads the legacy package. Success goes through Publish and
 * expected failures through Fail, which raise the signals. The current package is cleared when a
 * load starts and set again only by Publish. New settings do not touch a running load's address or
 * location, so Configure is normally followed by Reload.
 */
#include "content/geodata/geo_package_loader.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "content/geodata/legacy_geo_download.hpp"
#include "content/geodata/native_geo_package.hpp"
#include "content/map/native_installed_map.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/platform/http.hpp"

namespace quarne::content {
namespace {

constexpr float WaitingProgress = 0.01f;

}  // namespace

void GeoPackageLoader::Configure(std::string baseUrl, std::string location, int timeout) {
    GeoBaseUrl = std::move(baseUrl);
    LocationId = std::move(location);
    // Zero or a negative timeout becomes one second. LoadLegacy repeats this limit because the
    // field is public and can be set directly.
    TimeoutSeconds = std::max(1, timeout);
}

void GeoPackageLoader::Reload() {
    routine.Stop();
    // The old handle is dropped first, so that a load which ends at once does not leave a stopped
    // routine behind.
    routine = {};
    // A load that ends at once may have had its handler start another, which is then the one to keep.
    if (const auto started = StartRoutine(Load()); started.IsRunning())
        routine = started;
}

void GeoPackageLoader::ClearCache() {
    clearing = Cache().ClearAsync();
}

engine::Routine GeoPackageLoader::Load() {
    current = nullptr;
    // Download adds its own slash, so a base address works with or without one at its end.
    const std::string root(base::TrimEnd(GeoBaseUrl, '/'));
    const std::string id(base::Trim(LocationId));
    if (id.empty()) {
        Fail("Geo location is missing.");
        co_return;
    }
    // Waits frame by frame without blocking, and mounting is not tried until the check is over.
    while (Service<ContentUpdateRuntimeState>().StartupCheckInProgress()) {
        Progress.Raise(WaitingProgress, "Checking map updates");
        co_await engine::NextFrame();
    }
    // `error` is still in scope in the else branch, which carries the reason for the failed mount
    // into the fallback.
    if (std::string error; Service<NativeInstalledMap>().TryMount(id, error))
        LoadFromInstalledMap(id);
    else
        co_await LoadLegacy(root, id, error);
}

void GeoPackageLoader::LoadFromInstalledMap(const std::string& id) {
    try {
        const auto& map = Service<NativeInstalledMap>();
        // The temporary asset lives until the whole statement ends, so the raw pointer stays valid
        // during the build. It is null when the catalogue is missing.
        Publish(BuildCompatibilityPackage(map, id, ServerContentCatalog::Load(GetEngine()).get()),
                base::Format("Native world map ready: revision {0}, edge {1:0} m", map.Metadata().WorldRevision,
                             map.WorldEdgeMeters()));
    } catch (const std::exception& error) {
        Fail(base::Format("Native map compatibility bootstrap failed: {0}", error.what()));
    }
}

// The strings are taken by value because the routine still needs them after it has been suspended.
engine::Routine GeoPackageLoader::LoadLegacy(std::string root, std::string id, std::string mountError) {
    base::LogWarning("Canonical installed map is unavailable; falling back to legacy /geo package: " + mountError);
    if (base::IsBlank(root)) {
        Fail("Canonical map is not installed and legacy geo endpoint is missing. Native error: " + mountError);
        co_return;
    }
    try {
        const LegacyGeoDownload download{
            .Http = Service<engine::HttpClient>(),
            .Cache = Cache(),
            .BaseUrl = root,
            .LocationId = id,
            .TimeoutSeconds = std::max(1, TimeoutSeconds),
            .Report = [this](float fraction, const std::string& message) { Progress.Raise(fraction, message); }};
        // Awaiting inside the try block turns a failed download into a Failed signal.
        Publish(co_await download.Run(), "Legacy geo package ready");
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void GeoPackageLoader::Publish(GeoPackage package, const std::string& message) {
    // A handler may start the next load, which empties `current`.
    const auto built = current = std::make_shared<const GeoPackage>(std::move(package));
    // `current` is already set when handlers of either signal run.
    Progress.Raise(1, message);
    Loaded.Raise(built);
}

void GeoPackageLoader::Fail(const std::string& message) {
    Failed.Raise(message);
    base::LogError(message);
}

GeoCacheStore GeoPackageLoader::Cache() const {
    return {GetEngine().Tasks(), GetEngine().DataFolder() / "QuarneGame" / "GeoCache"};
}

}  // namespace quarne::content
