#pragma once

#include "content/updates/native_content_core.hpp"
#include "engine/scene/routine.hpp"

#include <functional>
#include <optional>

namespace quarne::engine {
class Engine;
}

namespace quarne::content {

/// A failure that the update foresaw. Its message is ready for the player.
class ChannelFailure : public base::Error {
public:
    using Error::Error;
};

struct ChannelSource {
    std::string Name;     ///< As its manifest has it.
    std::string Storage;  ///< The name of its folder.
    std::string ManifestUrl;
    int TimeoutSeconds = 1;
};

/// Brings one channel up to date: fetches its manifest, then one missing file after another, and commits.
class ChannelUpdate {
public:
    using Reporter = std::function<void(const std::string& message, float fraction)>;

    ChannelUpdate(engine::Engine& owner, ChannelSource channelSource, Reporter reporter);

    /// Gives the new version, or nothing when the channel was up to date. This object must outlive the routine.
    engine::RoutineOf<std::optional<std::string>> Run();

private:
    engine::RoutineOf<base::Bytes> FetchManifest();
    void Announce(const NativeContentUpdatePlan& plan) const;
    engine::Routine Download(NativeContentUpdatePlan& plan, std::uint32_t downloadIndex);
    void Commit(NativeContentUpdatePlan& plan, const std::string& failurePrefix) const;
    void LogInstalledVsRemote(const NativeContentUpdatePlan& plan) const;
    std::string DescribeLocalBundle(const NativeContentUpdateFile& bundle) const;
    bool IsResources() const;

    engine::Engine& engine;
    ChannelSource source;
    Reporter report;
    base::Path folder;
    std::string manifestUrl;
    std::int64_t completedBytes = 0;
};

}  // namespace quarne::content
