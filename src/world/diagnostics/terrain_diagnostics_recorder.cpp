/*
 * Fills the terrain history from two sources: log entries, as they arrive through a subscription,
 * and the streamer's state, polled in OnUpdate while watching is on. Both end up in the history
 * service, in lists of limited length, so readers need no access to the recorder.
 */
#include "world/diagnostics/terrain_diagnostics_recorder.hpp"

#include "base/clock.hpp"
#include "base/text.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/log_feed.hpp"
#include "engine/scene/scene.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "world/diagnostics/report.hpp"

#include <algorithm>

namespace quarne::world {
namespace {

// These are compared with lowered text, so a new topic must be written in lower case. They match
// inside words too: "geo" also finds "geometry".
constexpr std::string_view Topics[] = {"terrain",      "geo",        "height",      "shader", "material",
                                       "stream",       "native_map", "map package", "render", "content update",
                                       "pack-surfaces"};

bool IsAboutTerrain(std::string_view text) {
    const auto lowered = base::ToLower(text);
    return std::ranges::any_of(Topics,
                               [&](std::string_view topic) { return lowered.find(topic) != std::string::npos; });
}

// A null component reads as the origin, "(0.0,0.0,0.0)".
std::string PositionText(const engine::Component* component) {
    return diagnostics::Group(component ? component->Object().Position() : engine::Vec3(0), 1);
}

}  // namespace

void RecentLines::Add(std::string line) {
    lines.push_back(std::move(line));
    // The list is at most one over the limit here, so dropping a single line is enough: the 121st
    // pushes out the first.
    if (lines.size() > Capacity)
        lines.pop_front();
}

void TerrainDiagnosticsRecorder::SetWatch(bool enabled) {
    watching = enabled;
    lastSignature.clear();
    // A due time of zero and a cleared signature let the next update take a snapshot at once.
    nextWatchAt = 0;
}

void TerrainDiagnosticsRecorder::OnEnable() {
    // The callback holds `this`, so the subscription must not outlast the recorder. OnDisable
    // resets it.
    capturing = Service<engine::LogFeed>().Logged.Subscribe([this](const auto& entry) { CaptureEngineLog(entry); });
}

void TerrainDiagnosticsRecorder::OnUpdate() {
    if (!watching || Time().UnscaledNow < nextWatchAt)
        return;
    // Counted from now and not from the last due time, so a long pause is followed by one snapshot
    // and not by a burst.
    nextWatchAt = Time().UnscaledNow + WatchIntervalSeconds;
    const auto signature = BuildWatchSignature();
    if (std::exchange(lastSignature, signature) != signature)
        Service<TerrainDiagnosticsHistory>().WatchSnapshots.Add(signature);
}

void TerrainDiagnosticsRecorder::CaptureEngineLog(const base::LogEntry& entry) {
    // An error is kept whatever its text; other levels need a topic.
    if (entry.Level == base::LogLevel::Error || IsAboutTerrain(entry.Text))
        Service<TerrainDiagnosticsHistory>().CapturedLogs.Add(
            base::Format("[{0}] {1}: {2}", base::FormatUtcTime("HH:mm:ss.fff"), entry.Level, entry.Text));
}

std::string TerrainDiagnosticsRecorder::BuildWatchSignature() const {
    const auto* streamer = GetScene().Find<terrain::ClientTerrainStreamer>();
    // Without a streamer the same fields are written, so each snapshot has the same shape.
    const auto work = streamer ? base::Format("center={0} active={1} pending={2} jobs={3}",
                                              streamer->CurrentCenterCoordinate(), streamer->ActiveChunkCount(),
                                              streamer->PendingChunkCount(), streamer->RunningHeightJobCount())
                               : "center=missing active=0 pending=0 jobs=0";
    return base::Format("t={0:F1} {1} terrain={2} camera={3}", Time().UnscaledNow, work,
                        PositionText(streamer ? streamer->CenterTerrain() : nullptr),
                        PositionText(engine::Camera::Main(GetEngine())));
}

}  // namespace quarne::world
