/*
 * Builds the terrain reports that a person reads, and installs and switches the recorder whose
 * history is part of them. Small helpers each add a section to a Report, and the public builders
 * return its joined text. DumpToFile strings the header, the summary, the cameras and the recent
 * logs together in one file. Where a camera, streamer or player is missing, the helpers here write
 * a line that says so and the report goes on. Install must have made the recorder before SetWatch
 * can be used.
 */
#include "world/diagnostics/terrain_runtime_diagnostics.hpp"

#include "base/clock.hpp"
#include "base/version.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/singleton.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "terrain/water/world_water_system.hpp"
#include "world/diagnostics/content_probe.hpp"
#include "world/diagnostics/surface_probe.hpp"
#include "world/diagnostics/terrain_diagnostics_recorder.hpp"
#include "world/diagnostics/tile_probe.hpp"
#include "world/geo_terrain_loader.hpp"

#include <algorithm>

namespace quarne::world::TerrainRuntimeDiagnostics {
namespace {

using diagnostics::Group;
using diagnostics::Report;
using engine::Camera;

constexpr std::size_t CamerasShown = 16;
// The UTF-8 byte order mark, by which editors can recognise the encoding. It only counts as one at
// the very start of a file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void AppendQuality(Report& report, engine::Engine& engine) {
    const auto& quality = engine.Service<engine::Quality>();
    report.Line("quality={0}({1}) vSync={2} lodBias={3:F2} maxLOD={4} shadowDistance={5:F0}", quality.LevelName(),
                quality.Level(), engine.Service<engine::Display>().VSyncCount, quality.Options.LodBias,
                quality.Options.MaximumLodLevel, quality.Options.ShadowDistance);
}

void AppendStreamer(Report& report, const terrain::ClientTerrainStreamer* streamer) {
    if (!streamer)
        return report.Line("streamer=missing");
    report.Line("streamer=configured:{0} center={1} active={2} pending={3} jobs={4}", streamer->IsConfigured(),
                streamer->CurrentCenterCoordinate(), streamer->ActiveChunkCount(), streamer->PendingChunkCount(),
                streamer->RunningHeightJobCount());
    // Values joined by slashes run from high through medium to low detail, here and in the
    // settings below.
    report.Append(" lod={0}/{1}/{2}", streamer->HighDetailChunkCount(), streamer->MediumDetailChunkCount(),
                  streamer->LowDetailChunkCount());

    const auto& settings = streamer->StreamingSettings();
    report.Line("stream_settings chunk={0:F0} visibleRadius={1} unloadRadius={2} detailRadius={3}/{4}",
                settings.chunkSize, settings.visibleRadius, settings.unloadRadius, settings.highDetailRadius,
                settings.mediumDetailRadius);
    report.Append(" hm={0}/{1}/{2}", settings.heightmapResolution, settings.mediumHeightmapResolution,
                  settings.lowHeightmapResolution);
    report.Append(" alpha={0}/{1}/{2}", settings.alphamapResolution, settings.mediumAlphamapResolution,
                  settings.lowAlphamapResolution);
    report.Append(" pixelError={0:F1}/{1:F1}/{2:F1} check={3:F2}s", settings.highDetailPixelError,
                  settings.mediumDetailPixelError, settings.lowDetailPixelError, settings.movementCheckInterval);
}

void AppendCamera(Report& report, const Camera* camera) {
    if (!camera)
        return report.Line("camera=missing");
    const auto& object = camera->Object();
    report.Line("camera={0} active={1} tag={2} pos={3}", object.Name(), camera->IsActiveAndEnabled(), object.Tag(),
                Group(object.Position(), 2));
    // The mask is written as eight hex digits, one bit to a layer: a mask with only bit 5 set
    // reads 0x00000020.
    report.Append(" near/far={0:F2}/{1:F0} fov={2:F1} mask=0x{3:X8} depth={4:F1}", camera->NearPlane, camera->FarPlane,
                  camera->FieldOfView, camera->CullingMask, camera->Depth);
}

// Looks up the map's own ground height below the player, to be held against where the player
// stands. Each reason for having no sample gets its own wording, so the report shows which step
// stopped it.
void AppendNativeSample(Report& report, const content::NativeInstalledMap& map, const engine::SceneObject* player) {
    if (!player)
        return report.Line("native_sample=player_missing");
    if (!map.IsMounted())
        return report.Line("native_sample=map_unmounted");
    const auto position = player->Position();
    const auto sample = map.TrySampleWorld(position.x, position.z);
    if (!sample)
        return report.Line("native_sample=FAILED x={0:F2} z={1:F2}", position.x, position.z);
    // The difference is player less ground: at 12.5 over ground at 10 it is 2.50, and a negative
    // value means that the player is below the map's ground.
    report.Line("native_sample player={0} ground={1:F2} deltaY={2:F2} class={3} partition={4}", Group(position, 2),
                sample->HeightMeters, position.y - sample->HeightMeters, sample->TerrainClass, sample->PartitionId);
}

void AppendWaterProbe(Report& report, const terrain::WorldWaterSystem* water, const engine::SceneObject* player) {
    // The order matters: the water system is asked whether it is ready only once it is known to
    // exist.
    if (!player || !water || !water->IsReady())
        return report.Line("water_probe=unavailable");
    const auto position = player->Position();
    const auto sample = water->TrySampleWater(position);
    // The surface height is asked for only when there is a water sample; otherwise the field reads
    // "none".
    report.Line("water_probe hasWater={0} underwater={1} surfaceY={2} playerY={3:F2}", sample.has_value(),
                water->IsUnderwater(position),
                sample ? base::Format("{0:F2}", water->SampleSurfaceHeight(position)) : "none", position.y);
    if (sample)
        report.Append(" baseY={0:F2} body={1}", sample->BaseLevel, sample->BodyId);
}

void AppendRecent(Report& report, std::string_view heading, const RecentLines& recent) {
    // An empty list gets no heading, so with both lists empty the report has no text at all, which
    // BuildRecentLogs relies on. The heading is used as a pattern and so must hold no braces.
    if (!recent.Lines().empty())
        report.Line(heading);
    // The recorded line is passed as a value and not as the pattern, since braces in a logged text
    // would otherwise be read as placeholders.
    for (const auto& line : recent.Lines())
        report.Line("{0}", line);
}

std::string BuildDumpHeader(engine::Engine& engine) {
    // Graphics may be absent, so the service is looked up in the way that can give null. The
    // device fields then read "none" and the header keeps its lines.
    const auto* graphics = engine.FindService<engine::Graphics>();
    const auto device =
        graphics ? graphics->Device() : engine::GraphicsDevice{.Name = "none", .Vendor = "none", .Api = "none"};
    const auto screen = engine.Service<engine::Screen>().Size;

    Report report;
    report.Line("ZELTO TERRAIN DIAGNOSTICS");
    report.Line("utc={0}", base::FormatUtcTime("yyyy-MM-ddTHH:mm:ss.fffZ"));
    report.Line("quarne={0}", base::ProgramVersion());
    report.Line("platform={0}", engine.IsPhone() ? "Phone" : "Desktop");
    report.Line("graphics_device={0} api={1} vendor={2}", device.Name, device.Api, device.Vendor);
    report.Line("resolution={0}x{1} fullscreen={2}", screen.x, screen.y, engine.Service<engine::Display>().Mode());
    return report.Text();
}

}  // namespace

void Install(engine::Engine& engine) {
    // Phones get no recorder from here. On them SetWatch throws and WatchEnabled answers false,
    // unless one was made elsewhere.
    if (!engine.IsPhone())
        engine::EnsureSingleton<TerrainDiagnosticsRecorder>(engine, "TerrainDiagnosticsRecorder");
}

std::string BuildSummary(engine::Engine& engine, bool verbose) {
    const auto& scene = engine.GetScene();
    const auto* loader = scene.Find<GeoTerrainLoader>();
    // The player is known through the loader, so without a loader it is null too. The map, surface
    // and water probes then each write their line for that case.
    const auto* player = loader ? loader->Player() : nullptr;

    Report report;
    AppendQuality(report, engine);
    diagnostics::AppendContentVersion(report, engine);
    AppendStreamer(report, scene.Find<terrain::ClientTerrainStreamer>());
    AppendCamera(report, Camera::Main(engine));
    diagnostics::AppendTerrains(report, engine, player, verbose);
    AppendNativeSample(report, engine.Service<content::NativeInstalledMap>(), player);
    diagnostics::AppendSurfaceProbe(report, player);
    AppendWaterProbe(report, terrain::WorldWaterSystem::Instance(engine), player);
    return report.Text();
}

std::string BuildCameraSummary(engine::Engine& engine) {
    // The search covers all cameras, not just those in use; the "active" field of each line tells
    // them apart.
    auto cameras = engine.GetScene().FindAll<Camera>(engine::Search::All);
    const auto* main = Camera::Main(engine);
    // False sorts before true, so the main camera comes first and the others follow by name: B, A
    // and the main camera M are listed as M, A, B. The sort is stable, so cameras with equal names
    // keep the order in which they were found.
    std::ranges::stable_sort(cameras, {},
                             [&](const Camera* camera) { return std::pair(camera != main, camera->Object().Name()); });

    Report report;
    report.Line("cameras={0}", cameras.size());
    // The count above is the full one, while at most 16 are described: 20 cameras give
    // "cameras=20" and 16 entries.
    for (const auto* camera : std::span(cameras).first(std::min(cameras.size(), CamerasShown)))
        AppendCamera(report, camera);
    return report.Text();
}

std::string BuildRecentLogs(engine::Engine& engine) {
    const auto& history = engine.Service<TerrainDiagnosticsHistory>();
    Report report;
    AppendRecent(report, "--- terrain watch ---", history.WatchSnapshots);
    AppendRecent(report, "--- filtered engine logs ---", history.CapturedLogs);
    const auto text = report.Text();
    // Gives a fixed sentence when nothing has been recorded, so callers never show a blank result.
    return std::string(text.empty() ? "terrain diagnostics log is empty" : base::Trim(text));
}

base::Path DumpToFile(engine::Engine& engine) {
    // The name carries the UTC time down to the second, so names sort by age. The path is made
    // absolute because it is returned to the caller, for whom a relative one would depend on the
    // working directory.
    auto path = std::filesystem::absolute(engine.DataFolder()) / "diagnostics" /
                base::Format("terrain-{0}.log", base::FormatUtcTime("yyyyMMdd-HHmmss"));
    // The sections come without a final line break, so the two breaks between them leave one blank
    // line. The summary is asked for in its verbose form here.
    base::WriteAtomically(path, base::Format("{0}{1}\n\n{2}\n\n{3}\n\n{4}\n", ByteOrderMark, BuildDumpHeader(engine),
                                             BuildSummary(engine, true), BuildCameraSummary(engine),
                                             BuildRecentLogs(engine)));
    return path;
}

void SetWatch(engine::Engine& engine, bool enabled) {
    // Looks for the recorder without making one, so switching the watch can't bring recording to a
    // build that was set up without it.
    auto* recorder = engine::FindSingleton<TerrainDiagnosticsRecorder>(engine);
    if (!recorder)
        throw base::InvalidOperation("This build does not record terrain diagnostics.");
    recorder->SetWatch(enabled);
    // The marker goes in the same list as the snapshots and shows where watching began or ended.
    // Snapshots are taken only in the recorder's update, so the "on" marker comes before the first
    // of them. It takes up one of the list's 120 places.
    engine.Service<TerrainDiagnosticsHistory>().WatchSnapshots.Add(
        base::Format("watch={0} time={1:F1}", enabled ? "on" : "off", engine.Time().UnscaledNow));
}

bool WatchEnabled(const engine::Engine& engine) {
    const auto* recorder = engine::FindSingleton<TerrainDiagnosticsRecorder>(engine);
    // A missing recorder counts as not watching, so this can be asked on any platform, unlike
    // SetWatch, which throws.
    return recorder && recorder->WatchEnabled();
}

}  // namespace quarne::world::TerrainRuntimeDiagnostics
