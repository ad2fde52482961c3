#pragma once

#include "shell/loading/loading_screen_log.hpp"
#include "shell/loading/loading_screen_view.hpp"

#include <optional>

namespace quarne::ports {
class IClientSessionPort;
class IRuntimeWorldApplicationPort;
}  // namespace quarne::ports

namespace quarne::shell {

class IClientScreenHost;
class IClientScreenLease;

/// The full-screen overlay of the client's two waits: signing in, and loading the world after a character was
/// activated. After a failure it offers Retry and Cancel.
class GameLoadingScreen final : public engine::Component {
public:
    /// Whoever configures these keeps them alive for as long as a loading screen may be shown.
    struct Dependencies {
        ports::IClientSessionPort* Session = nullptr;
        ports::IRuntimeWorldApplicationPort* World = nullptr;
        IClientScreenHost* ScreenHost = nullptr;
        /// What Cancel does: give the character up, load the scene anew and show sign-in.
        std::function<void()> ReturnToLogin;
    };

    static constexpr int ExecutionOrder = -8500;

    GameLoadingScreen() : Component(ExecutionOrder) {}

    static void ConfigureDependencies(engine::Engine& engine, Dependencies dependencies);
    static void ResetStaticState(engine::Engine& engine) { ConfigureDependencies(engine, {}); }

    static void ShowForAuthentication(engine::Engine& engine, std::string_view status);
    /// Composes the world and loads it anew, whatever was loaded before.
    static void ShowForAuthenticatedWorld(engine::Engine& engine);
    /// Only logged while no loading screen is shown.
    static void ReportStartupFailure(engine::Engine& engine, std::string_view error);
    static void HideForCharacterSelection(engine::Engine& engine);

private:
    enum class Outcome { Waiting, Completed, Failed, Cancelled };

    static constexpr std::size_t LogCapacity = 18;

    static GameLoadingScreen& Show(engine::Engine& engine, std::string_view overlayId);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { worldEvents.Clear(); }
    void OnDestroy() override;

    void Prepare();
    void BindSession();
    void OnSessionStatus(const std::string& line);
    void ShowNetworkStage();

    void BeginWorldPhase();
    bool ComposeWorld();
    engine::Routine LoadWorldWhenAvailable();
    void FollowWorld();

    void Complete();
    engine::Routine Close();
    void Fail(std::string_view error);
    void Retry();
    void Cancel();

    void SetOutcome(Outcome value);
    void AddToLog(std::string_view line);
    std::string Localized(std::string_view key) const;

    Dependencies configured;
    std::optional<LoadingScreenView> view;
    LoadingScreenLog log{LogCapacity};
    std::shared_ptr<IClientScreenLease> lease;
    base::Subscriptions worldEvents;
    engine::RoutineHandle closing;
    Outcome outcome = Outcome::Waiting;
    bool worldPhaseStarted = false;
    bool worldComposed = false;
    double startedAt = 0;
    double nextNetworkUiRefreshAt = 0;
};

}  // namespace quarne::shell
