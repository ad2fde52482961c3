/*
 * Drives one overlay through sign-in and world loading. The static functions find or create the
 * screen, and `OnCreate` gives it its dependencies and its view. During sign-in it shows the
 * session's network stage. The world phase then composes the world, waits for the terrain loader,
 * subscribes to its events and starts a reload. `OnUpdate` polls for loaded terrain and starts the
 * closing fade, while a failure leaves the screen up for Retry or Cancel.
 */
#include "shell/loading/game_loading_screen.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "ports/client_session_port.hpp"
#include "ports/runtime_world_application_port.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/presentation/client_screen_host.hpp"

namespace quarne::shell {
namespace {

constexpr const auto& Keys = LocalizationKeys::Extended;

constexpr double NetworkStageRefreshSeconds = 0.5;
constexpr double TerrainLoaderTimeoutSeconds = 10;
constexpr double ShortestShowSeconds = 1.25;
constexpr float FadeSeconds = 0.28f;
// Sign-in and the start of the world phase show small fixed marks, 1% and 2%. After that the bar
// follows the fraction that the terrain reports.
constexpr float SignInProgress = 0.01f;
constexpr float WorldPhaseProgress = 0.02f;
constexpr int CompactLogLines = 4;
constexpr int DetailedLogLines = 12;

// The match is case-sensitive and only at the start: "WAIT zone" becomes the status, while
// "Waiting for zone" goes to the log alone.
bool IsWorthAStatus(std::string_view line) {
    constexpr std::string_view Prefixes[] = {"Network stage:", "WAIT ", "NETWORK ERROR:", "Authenticated",
                                             "Zone accepted"};
    return std::ranges::any_of(Prefixes, [&](std::string_view prefix) { return line.starts_with(prefix); });
}

}  // namespace

// A screen copies these in `OnCreate`, so a later change reaches only screens created after it.
void GameLoadingScreen::ConfigureDependencies(engine::Engine& engine, Dependencies dependencies) {
    engine.Service<Dependencies>() = std::move(dependencies);
}

void GameLoadingScreen::ShowForAuthentication(engine::Engine& engine, std::string_view status) {
    auto& screen = Show(engine, "authentication");
    const auto text = base::IsBlank(status) ? screen.Localized(Keys.LoadingConnecting) : std::string(status);
    // Comes first because it also stops a closing fade and restores full opacity, so that a screen
    // about to vanish can be used again.
    screen.SetOutcome(Outcome::Waiting);
    screen.view->SetStatus(text);
    screen.view->SetProgress(SignInProgress);
    screen.AddToLog(text);
}

void GameLoadingScreen::ShowForAuthenticatedWorld(engine::Engine& engine) {
    const auto* session = engine.Service<Dependencies>().Session;
    if (session && session->IsInWorld())
        Show(engine, "world-loading").BeginWorldPhase();
    else
        base::LogWarning("Loading screen was requested before authentication.");
}

void GameLoadingScreen::ReportStartupFailure(engine::Engine& engine, std::string_view error) {
    if (auto* screen = engine::FindSingleton<GameLoadingScreen>(engine))
        screen->Fail(error);
    else
        base::LogError(error);
}

void GameLoadingScreen::HideForCharacterSelection(engine::Engine& engine) {
    if (auto* screen = engine::FindSingleton<GameLoadingScreen>(engine))
        screen->Object().Destroy();
}

GameLoadingScreen& GameLoadingScreen::Show(engine::Engine& engine, std::string_view overlayId) {
    auto* found = engine::FindSingleton<GameLoadingScreen>(engine);
    auto& screen = found ? *found : engine.GetScene().Create("RuntimeLoadingScreen").Add<GameLoadingScreen>();
    // A living lease is kept, so a screen that goes on from sign-in to the world phase keeps its
    // first overlay id. A new one is attached only when there is none or the old one has ended.
    if (auto* host = screen.configured.ScreenHost; host && !(screen.lease && screen.lease->IsAlive()))
        screen.lease = host->AttachTransitionOverlay(overlayId, screen.Object());
    return screen;
}

void GameLoadingScreen::OnCreate() {
    // Without the claim, `configured` and `view` stay empty. `OnUpdate` then gets no further than
    // `ShowNetworkStage`, which returns for lack of a session before it touches the view.
    if (!engine::ClaimSingleton(*this))
        return;
    configured = Service<Dependencies>();
    // The view must exist before `Prepare`, which writes to it, and `BindSession` must follow
    // `Prepare`, which clears the log.
    view.emplace(Object(), [this] { Retry(); }, [this] { Cancel(); });
    Prepare();
    BindSession();
}

void GameLoadingScreen::OnUpdate() {
    if (outcome == Outcome::Failed && Service<engine::Input>().WasPressed(engine::Key::Escape))
        Cancel();
    else if (outcome == Outcome::Waiting && !worldPhaseStarted)
        ShowNetworkStage();
    else if (outcome == Outcome::Waiting && worldComposed && configured.World->IsTerrainLoaded())
        Complete();
}

void GameLoadingScreen::OnDestroy() {
    if (lease)
        lease->Dispose();
}

// Restarts the clock for the shortest show time as well as the display. The phase flags stay, so a
// retry knows how far the load had come.
void GameLoadingScreen::Prepare() {
    startedAt = Time().UnscaledNow;
    log.Clear();
    AddToLog(Localized(Keys.LoadingPreparingGameWorld));
    SetOutcome(Outcome::Waiting);
    view->SetStatus(Localized(Keys.LoadingPreparingGameWorld));
    view->SetProgress(0);
}

void GameLoadingScreen::BindSession() {
    auto* session = configured.Session;
    if (!session)
        return;
    Listen(session->StatusChanged(), [this](const std::string& line) { OnSessionStatus(line); });
    const auto stage = session->NetworkStage();
    AddToLog("ZELT/UDP auth endpoint: " + session->AuthEndpoint());
    AddToLog("Protocol stage: " + (base::IsBlank(stage) ? "idle" : stage));
}

void GameLoadingScreen::OnSessionStatus(const std::string& line) {
    if (base::IsBlank(line))
        return;
    AddToLog("NET: " + line);
    if (outcome == Outcome::Waiting && !worldPhaseStarted && IsWorthAStatus(line))
        view->SetStatus(line);
}

void GameLoadingScreen::ShowNetworkStage() {
    if (!configured.Session || Time().UnscaledNow < nextNetworkUiRefreshAt)
        return;
    // A stage shown at 10.0 s is next refreshed at 10.5 s, on unscaled time. Until then a line
    // from `OnSessionStatus` can stand in its place.
    nextNetworkUiRefreshAt = Time().UnscaledNow + NetworkStageRefreshSeconds;
    if (const auto stage = configured.Session->NetworkStage(); !base::IsBlank(stage))
        view->SetStatus("ZELT: " + stage);
}

void GameLoadingScreen::BeginWorldPhase() {
    // Only the first call announces the phase. A retry after a failed composition comes through
    // here again and repeats just the composition and the wait.
    if (!std::exchange(worldPhaseStarted, true)) {
        view->SetStatus(Localized(Keys.LoadingPreparingGameWorld));
        view->SetProgress(WorldPhaseProgress);
        AddToLog(Localized(Keys.LoadingAuthComplete));
    }
    if (ComposeWorld())
        StartRoutine(LoadWorldWhenAvailable());
}

bool GameLoadingScreen::ComposeWorld() {
    std::string error = "runtime world application port is not configured.";
    // Without a world port the `&&` stops early and `error` keeps its initial text; otherwise
    // `EnsureWorldReady` receives it to fill in.
    worldComposed = configured.World && configured.World->EnsureWorldReady(error);
    if (!worldComposed)
        Fail("World composition bootstrap failed: " + error);
    return worldComposed;
}

engine::Routine GameLoadingScreen::LoadWorldWhenAvailable() {
    auto& world = *configured.World;
    // The deadline is fixed once, before the first check: a wait begun at 20 s fails on the first
    // frame at or after 30 s. The line logged each frame does not flood the log, which ignores a
    // repeat of its last line.
    for (const double deadline = Time().UnscaledNow + TerrainLoaderTimeoutSeconds; !world.IsTerrainAvailable();) {
        if (Time().UnscaledNow >= deadline) {
            Fail(Localized(Keys.LoadingTerrainLoaderTimeout));
            co_return;
        }
        AddToLog("MAP_BOOTSTRAP waiting for GeoTerrainLoader.");
        co_await engine::NextFrame();
    }
    AddToLog(Localized(Keys.LoadingStartGeo));
    // Whatever the loader holds or is loading lies around where the last character stood.
    if (world.IsTerrainLoaded())
        AddToLog("MAP_BOOTSTRAP terrain already loaded.");
    else if (world.IsTerrainLoading())
        AddToLog("MAP_BOOTSTRAP terrain load already running.");
    AddToLog("MAP_BOOTSTRAP starting canonical map load.");
    // Subscribing first means that events raised during the call to `ReloadTerrain` are not
    // missed.
    FollowWorld();
    world.ReloadTerrain();
}

void GameLoadingScreen::FollowWorld() {
    // A retry may find the subscriptions still in place. Adding them again would handle each event
    // twice.
    if (!worldEvents.Empty())
        return;
    auto& world = *configured.World;
    worldEvents += world.TerrainStatusChanged().Subscribe([this](const auto& status) { view->SetStatus(status); });
    worldEvents += world.TerrainProgressChanged().Subscribe([this](float fraction) { view->SetProgress(fraction); });
    worldEvents += world.TerrainDebugMessageAdded().Subscribe([this](const auto& line) { AddToLog(line); });
    worldEvents += world.TerrainLoadingFailed().Subscribe([this](const auto& error) { Fail(error); });
}

void GameLoadingScreen::Complete() {
    // Leaving `Waiting` keeps `OnUpdate` from completing again on the next frame. It also stops
    // any earlier `closing` routine before a new one is stored.
    SetOutcome(Outcome::Completed);
    view->SetStatus(Localized(Keys.LoadingWorldReady));
    view->SetProgress(1);
    AddToLog(Localized(Keys.LoadingComplete));
    closing = StartRoutine(Close());
}

// Keeps a quick load from flashing by: terrain ready after 0.4 s still waits until 1.25 s after
// `Prepare`. The fade then adds up unscaled frame times, so at 0.1 s a frame it ends after three
// frames, when `faded` reaches 0.3.
engine::Routine GameLoadingScreen::Close() {
    co_await engine::Until([this] { return Time().UnscaledNow >= startedAt + ShortestShowSeconds; });
    for (float faded = 0; faded < FadeSeconds;) {
        faded += Time().UnscaledDelta;
        view->SetAlpha(1 - faded / FadeSeconds);
        co_await engine::NextFrame();
    }
    // `SetOutcome` freed the cursor, so it is locked again for play, except on a phone.
    if (!GetEngine().IsPhone())
        Service<engine::Input>().SetCursor(engine::LockedCursor);
    Object().Destroy();
}

void GameLoadingScreen::Fail(std::string_view error) {
    SetOutcome(Outcome::Failed);
    view->SetStatus(Localized(Keys.LoadingFailed));
    AddToLog(base::IsBlank(error) ? Localized(Keys.LoadingUnknownError)
                                  : Service<GameLocalization>().Format(Keys.LoadingErrorFormat, error));
}

// Resumes from the step that failed. A failed composition is repeated, a missing loader fails
// again, and a load that is still running is not started a second time. Otherwise the terrain is
// reloaded.
void GameLoadingScreen::Retry() {
    if (worldPhaseStarted && !worldComposed) {
        Prepare();
        BeginWorldPhase();
    } else if (!configured.World || !configured.World->IsTerrainAvailable()) {
        Fail(Localized(Keys.LoadingTerrainLoaderMissing));
    } else if (configured.World->IsTerrainLoading()) {
        AddToLog(Localized(Keys.LoadingAlreadyRunning));
    } else {
        Prepare();
        FollowWorld();
        configured.World->ReloadTerrain();
    }
}

void GameLoadingScreen::Cancel() {
    if (outcome != Outcome::Failed)
        return;
    // Set directly, since `SetOutcome` would turn interaction on again. With the outcome changed,
    // a second Cancel returns early.
    outcome = Outcome::Cancelled;
    view->SetInteraction(false);
    worldEvents.Clear();
    if (configured.ReturnToLogin)
        configured.ReturnToLogin();
}

// Each change of outcome resets the whole appearance, so no trace of a fade or a failure carries
// over. Retry and Cancel show only for `Failed`.
void GameLoadingScreen::SetOutcome(Outcome value) {
    outcome = value;
    closing.Stop();
    const bool failed = outcome == Outcome::Failed;
    view->SetAlpha(1);
    view->SetInteraction(true);
    view->SetFailureVisual(failed);
    view->ShowRetry(failed);
    view->ShowCancel(failed);
    Service<engine::Input>().SetCursor(engine::FreeCursor);
}

void GameLoadingScreen::AddToLog(std::string_view line) {
    log.Add(line);
    view->SetLog(log.BuildCompact(CompactLogLines), log.BuildDetailed(DetailedLogLines));
}

std::string GameLoadingScreen::Localized(std::string_view key) const {
    return Service<GameLocalization>().Get(key);
}

}  // namespace quarne::shell
