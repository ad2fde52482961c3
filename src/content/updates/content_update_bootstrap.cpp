/*
 * Decides whether the start-up content check has to run and, if so, puts the service that does the
 * work and the view that covers the screen on one persistent object. The runtime state holds the
 * outcome: it is completed here when no check is wanted, and by the view otherwise. Listeners are
 * attached before the check starts, so they miss none of its messages.
 */
#include "content/updates/content_update_bootstrap.hpp"

#include "base/log.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "content/updates/content_update_service.hpp"
#include "content/updates/content_update_startup_view.hpp"
#include "engine/scene/scene.hpp"

namespace quarne::content {

void ContentUpdateBootstrap::Create(engine::Engine& engine, shell::IContentUpdateConfigurationProvider* provider) {
    auto& state = engine.Service<ContentUpdateRuntimeState>();
    if (state.StartupCheckCompleted())
        return;
    const auto configuration = provider ? provider->TryGetStartupConfiguration() : std::nullopt;
    if (!configuration || !configuration->Enabled) {
        state.CompleteStartupCheck();
        return;
    }
    if (state.StartupCheckInProgress() || engine.GetScene().Find<ContentUpdateService>(engine::Search::All)) {
        base::LogWarning("Startup content gate is already running; duplicate start ignored.");
        return;
    }

    state.BeginStartupCheck();
    auto& object = engine.GetScene().CreatePersistent("ContentUpdateStartup");
    auto& service = object.Add<ContentUpdateService>();
    object.Add<ContentUpdateStartupView>().Bind(service);
    // A download reports on every frame, mostly nothing new.
    service.Listen(service.Progress, [last = std::string()](const std::string& message, float fraction) mutable {
        // The whole percent keeps small steps out of the log: 0.421 and 0.424 with the same
        // message give one line.
        auto line = base::Format("[CONTENT UPDATE] {0:P0} {1}", fraction, message);
        if (line != last)
            base::LogInfo(last = std::move(line));
    });
    service.CheckAll(*configuration);
}

}  // namespace quarne::content
