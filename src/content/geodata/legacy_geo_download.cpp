/*
 * Fetches a location's manifest, validates it, then obtains the heightmap, surface catalogue and
 * terrain one after another. Obtain asks the cache first and otherwise downloads, verifies and
 * stores the file. The manifest itself is downloaded on every run, since its version and digests
 * decide which cached files still apply. Download handles retries and progress, and errors that
 * end the run leave it as exceptions.
 */
#include "content/geodata/legacy_geo_download.hpp"

#include "base/format.hpp"
#include "base/json_record.hpp"
#include "base/text.hpp"
#include "content/geodata/geo_integrity.hpp"
#include "content/geodata/geo_manifest_validator.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/math.hpp"

namespace quarne::content {
namespace {

// Counts the first try too, so there are at most three pauses: 0.5, 1 and 2 seconds.
constexpr int MaxAttempts = 4;
constexpr double FirstRetrySeconds = 0.5;

// Each download reports within its own band of the whole load.
constexpr float ManifestFrom = 0.02f;
constexpr float ManifestTo = 0.12f;
// File n starts at 0.15 + 0.18n and spans 0.16, which gives 0.15 to 0.31, 0.33 to 0.49 and 0.51 to
// 0.67.
constexpr float FirstFileFrom = 0.15f;
constexpr float FileSpacing = 0.18f;
constexpr float FileWidth = 0.16f;

// Lost connections, timeouts, throttling and server errors may pass with time. Another status,
// such as 404, fails at once.
bool IsWorthRetrying(const engine::HttpResponse& response) {
    constexpr int RequestTimeout = 408;
    constexpr int TooManyRequests = 429;
    constexpr int FirstServerError = 500;
    const int status = response.StatusCode;
    return response.Result == engine::HttpResult::ConnectionError || status == 0 || status == RequestTimeout ||
           status == TooManyRequests || status >= FirstServerError;
}

GeoManifest ReadManifest(const base::Bytes& bytes, std::string_view locationId) {
    std::optional<GeoManifest> manifest;
    try {
        const auto json = base::Json::Parse(base::AsText(bytes));
        base::JsonReader<>(json).Read(json, manifest, "");
    } catch (const base::InvalidData& error) {
        throw base::InvalidData(base::Format("Manifest JSON error: {0}", error.what()));
    }
    // All complaints go into one message. Past this point the manifest and its required files are
    // present, so the value() calls here and in Run cannot fail.
    if (const auto errors = GeoManifestValidator::Validate(manifest, locationId); !errors.empty())
        throw base::InvalidData(base::Join(errors, "; "));
    return std::move(manifest).value();
}

/// A cache that cannot be read is no worse than an empty one.
engine::RoutineOf<std::optional<base::Bytes>> HitOrMiss(engine::Task<std::optional<base::Bytes>> read) {
    try {
        // The await must stay inside the try block, because the error of the read surfaces here.
        co_return co_await engine::ResultOf(std::move(read));
    } catch (const base::Error&) {
        co_return std::nullopt;
    }
}

}  // namespace

engine::RoutineOf<GeoPackage> LegacyGeoDownload::Run() const {
    auto manifest = ReadManifest(co_await Download("manifest.json", {ManifestFrom, ManifestTo}), LocationId);
    // This refers into `manifest`, which may therefore be moved only after the last file is
    // obtained.
    const auto& files = manifest.Files.value();
    auto heightmap = co_await Obtain(manifest.Version, files.Heightmap.value(), 0);
    const auto surfaces = co_await Obtain(manifest.Version, files.SurfaceCatalog.value(), 1);
    auto terrain = co_await Obtain(manifest.Version, files.Terrain.value(), 2);
    co_return GeoPackage{.Manifest = std::move(manifest),
                         .HeightmapPng = std::move(heightmap),
                         .SurfaceCatalog = SurfaceCatalogJson::Parse(base::AsText(surfaces), 0),
                         .TerrainJson = std::move(terrain)};
}

engine::RoutineOf<base::Bytes> LegacyGeoDownload::Obtain(std::string version, GeoFileDescriptor file, int index) const {
    // A hit reports no progress, so the bar skips that file's band.
    if (auto cached = co_await HitOrMiss(Cache.TryReadVerifiedAsync(LocationId, version, file)))
        co_return std::move(*cached);

    const float from = FirstFileFrom + FileSpacing * static_cast<float>(index);
    auto bytes = co_await Download(file.Path, {from, from + FileWidth});
    // A mismatch ends the load without another try, since retries happen only inside Download.
    if (!GeoIntegrity::Matches(bytes, file))
        throw base::InvalidData("Integrity check failed: " + file.Path);
    // The write gets a copy because the bytes are still returned below. Unlike a failed read, a
    // failed write is not caught here.
    co_await engine::ResultOf(Cache.WriteVerifiedAsync(LocationId, version, file, bytes));
    co_return bytes;
}

engine::RoutineOf<base::Bytes> LegacyGeoDownload::Download(std::string path, ProgressBand band) const {
    const auto url = base::Format("{0}/locations/{1}/{2}", BaseUrl, LocationId, path);
    double pause = FirstRetrySeconds;
    // The loop has no condition of its own; it ends by returning the body or by throwing.
    for (int attempt = 1;; ++attempt, pause *= 2) {
        const auto status =
            "Downloading " + url + (attempt > 1 ? base::Format(" (retry {0}/{1})", attempt, MaxAttempts) : "");
        auto request = Http.Get(url, {.TimeoutSeconds = static_cast<double>(TimeoutSeconds)});
        // Reports once and yields a frame even if the request is already done.
        do {
            Report(engine::Lerp(band.From, band.To, request.Progress()), status);
            co_await engine::NextFrame();
        } while (!request.IsDone());

        auto response = request.Take();
        if (response.Succeeded())
            co_return std::move(response.Body);
        // A 503 on the first try waits and goes round again, while a fourth failure throws
        // whatever its status.
        if (attempt == MaxAttempts || !IsWorthRetrying(response))
            throw base::IoError(base::Format("HTTP {0}: {1} ({2})", response.StatusCode, response.Error, url));
        // Progress falls back to the start of the band, as the next request begins from nothing.
        Report(band.From, base::Format("Geodata connection interrupted; retrying in {0:0.0}s", pause));
        co_await engine::UnscaledSeconds(pause);
    }
}

}  // namespace quarne::content
