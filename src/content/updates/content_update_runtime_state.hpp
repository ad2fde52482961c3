#pragma once

#include "base/signal.hpp"
#include "base/text.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quarne::content {

/// Service: how far the start-up content check has come, and what it last heard about each channel.
class ContentUpdateRuntimeState {
public:
    struct ChannelSnapshot {
        std::string ManifestChannel;
        std::string StorageChannel;
        std::string ManifestUrl;
        std::string RemoteVersion;
        std::uint32_t DownloadCount = 0;
        std::uint32_t DeleteCount = 0;
        /// The surface bundle, in the channel that has it.
        std::string TrackedFilePath;
        std::int64_t TrackedFileBytes = 0;
        std::string TrackedFileSha256;
        /// In ISO 8601; filled in when the snapshot is recorded.
        std::string ObservedUtc;
    };

    bool StartupCheckInProgress() const { return inProgress; }
    bool StartupCheckCompleted() const { return completed; }

    void ResetStaticState();
    void BeginStartupCheck();
    void CompleteStartupCheck();

    void RecordRemotePlan(ChannelSnapshot snapshot);
    std::optional<ChannelSnapshot> TryGetChannel(std::string_view manifestChannel) const;

    /// Raised once for each check; it releases the login screen.
    base::Signal<> StartupCheckFinished;

private:
    bool inProgress = false;
    bool completed = false;
    std::map<std::string, ChannelSnapshot, base::LessIgnoreCase> channels;
};

}  // namespace quarne::content
