#pragma once

#include "base/log.hpp"
#include "engine/scene/component.hpp"

#include <deque>
#include <string>

namespace quarne::world {

/// Keeps the newest lines only.
class RecentLines {
public:
    static constexpr std::size_t Capacity = 120;

    void Add(std::string line);
    const std::deque<std::string>& Lines() const { return lines; }

private:
    std::deque<std::string> lines;
};

/// Service: what has been recorded. It outlasts the recorder.
struct TerrainDiagnosticsHistory {
    RecentLines CapturedLogs;
    RecentLines WatchSnapshots;
};

/// While enabled, keeps every error and whatever the log says about terrain. While watching, it also notes the
/// streamer's state.
class TerrainDiagnosticsRecorder final : public engine::Component {
public:
    static constexpr double WatchIntervalSeconds = 1;

    bool WatchEnabled() const { return watching; }
    void SetWatch(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override { capturing.Reset(); }
    void OnUpdate() override;

    void CaptureEngineLog(const base::LogEntry& entry);
    std::string BuildWatchSignature() const;

    base::Subscription capturing;
    bool watching = false;
    double nextWatchAt = 0;
    std::string lastSignature;
};

}  // namespace quarne::world
