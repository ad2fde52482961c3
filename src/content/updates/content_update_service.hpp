#pragma once

#include "content/updates/channel_update.hpp"
#include "engine/scene/component.hpp"
#include "shell/configuration/configuration_providers.hpp"

namespace quarne::content {

/// Updates the shared resources and then the location's map. A failure ends its channel only, and every run ends with
/// `Completed`.
class ContentUpdateService final : public engine::Component {
public:
    /// Ignored while a run is under way.
    void CheckAll(const shell::ContentUpdateStartupConfiguration& settings);

    bool IsRunning() const { return running; }
    const std::string& LastError() const { return lastError; }

    /// A message, and the fraction of the whole run.
    base::Signal<std::string, float> Progress;
    /// A channel that changed, and its new version.
    base::Signal<std::string, std::string> ChannelUpdated;
    base::Signal<std::string> Failed;
    base::Signal<> Completed;

private:
    engine::Routine Run(shell::ContentUpdateStartupConfiguration settings);
    engine::Routine UpdateBothChannels(shell::ContentUpdateStartupConfiguration settings);
    engine::Routine UpdateChannel(ChannelSource source, float progressOffset);
    void Fail(const std::string& message);

    bool running = false;
    std::string lastError;
};

}  // namespace quarne::content
