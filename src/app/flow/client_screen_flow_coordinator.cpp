/*
 * Turns session and terrain events into changes of the primary screen. The usual path runs from
 * the character list through activation and world loading into the world, and every way back goes
 * through `ReturnToLogin`. The current state is kept by the screen host, not here, and
 * `TransitionTo` is the one place that changes it. Comparisons such as `> Login` rely on the order
 * of the state enumeration, so new states must be placed with care.
 */
#include "app/flow/client_screen_flow_coordinator.hpp"

#include "base/log.hpp"
#include "ports/runtime_world_application_port.hpp"
#include "screens/characters/character_selection_screen.hpp"
#include "screens/failure_explanation.hpp"
#include "screens/login/login_return_dialog.hpp"
#include "screens/login/login_screen_bootstrap.hpp"
#include "screens/touch/mobile_gameplay_controls.hpp"
#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/presentation/client_primary_screen_host.hpp"
#include "ui/router/ui_screen_router.hpp"

namespace quarne::app {

using shell::ClientPrimaryScreenState;

ClientScreenFlowCoordinator::ClientScreenFlowCoordinator(engine::Engine& owner, ports::IClientSessionPort& sessionPort,
                                                         ports::IRuntimeWorldApplicationPort& worldPort,
                                                         shell::ClientPrimaryScreenHost& screenHost,
                                                         shell::IClientMemoryCleanupService& memoryCleanup)
    : engine(owner), session(sessionPort), world(worldPort), host(screenHost), memory(memoryCleanup),
      creation(session) {
    subscriptions += session.CharactersReceived().Subscribe([this](const auto& list) { ShowCharacters(list); });
    subscriptions += session.CharacterActivated().Subscribe([this](const auto&) { OnCharacterActivated(); });
    // `LeaveWorld` has already shown sign-in when the server's answer arrives, so that answer must
    // not start a second return.
    subscriptions += session.CharacterReleased().Subscribe([this](const auto&) {
        if (State() > ClientPrimaryScreenState::Login)
            ReturnToLogin();
    });
    subscriptions += session.ConnectionFailed().Subscribe([this](const auto& error) { OnConnectionFailed(error); });
    // A failed load changes nothing here: the loading screen offers Retry and Cancel.
    subscriptions += world.TerrainLoadingCompleted().Subscribe([this] {
        if (session.IsInWorld())
            EnterWorld();
    });
}

// The subscriptions are members and are dropped only after this body has run.
ClientScreenFlowCoordinator::~ClientScreenFlowCoordinator() {
    ReleaseTouchControls();
    host.ReleaseAll();
}

shell::IClientScreenHost& ClientScreenFlowCoordinator::ScreenHost() const {
    return host;
}

void ClientScreenFlowCoordinator::ShowLogin(const engine::SceneInfo& scene, bool force) {
    TransitionTo(ClientPrimaryScreenState::Login);
    screens::LoginScreenBootstrap::EnsureForScene(engine, scene, force);
}

// A scene that arrives while terrain is still loading matches neither case;
// `TerrainLoadingCompleted` enters the world later.
void ClientScreenFlowCoordinator::ObserveScene(const engine::SceneInfo& scene) {
    if (!scene.IsValid())
        return;
    // Forced, because a character that could not be released still counts as being in the world.
    if (State() == ClientPrimaryScreenState::Login)
        ShowLogin(scene, /*force=*/session.IsInWorld());
    else if (session.IsInWorld() && world.IsTerrainLoaded())
        EnterWorld();
}

void ClientScreenFlowCoordinator::LeaveWorld() {
    try {
        // A failed release is only logged, so that the player still gets back to sign-in.
        if (session.IsInWorld())
            session.ReleaseCharacter();
    } catch (const base::Error& error) {
        base::LogWarning("The character could not be released: {0}", error.what());
    }
    // The state must be Login before the reload, so that `ObserveScene` puts sign-in into the new
    // scene instead of entering the world.
    ReturnToLogin();
    engine.GetScene().Load(engine.GetScene().Current().Name);
}

void ClientScreenFlowCoordinator::ShowCharacters(const protocol::CharacterListResult& list) {
    CloseLayers();
    TransitionTo(ClientPrimaryScreenState::CharacterSelection);
    // Choosing a character only sends the request; the screen changes when `CharacterActivated`
    // arrives. The callbacks refer to this coordinator and to `creation`, so they must not be
    // called after its destruction.
    screens::CharacterSelectionScreen::Show(
        engine, &host, &session, list.Characters,
        {.Selected = [this](std::uint64_t characterId) { session.SelectCharacter(characterId); },
         .Cancelled = [this] { ReturnToLogin(); },
         .Create = std::bind_front(&CharacterCreation::Start, &creation)});
}

void ClientScreenFlowCoordinator::OnCharacterActivated() {
    // An answer that comes after the player was sent back to sign-in, by a timeout or by Back, has no screen to go to.
    if (State() <= ClientPrimaryScreenState::Login) {
        base::LogWarning("A character became active after its selection was given up; releasing it.");
        try {
            // The resulting `CharacterReleased` changes no screen, since the state is not past
            // Login.
            session.ReleaseCharacter();
        } catch (const base::Error& error) {
            base::LogWarning("The character could not be released: {0}", error.what());
        }
        return;
    }
    ShowWorldLoading();
}

void ClientScreenFlowCoordinator::ShowWorldLoading() {
    ReleaseTouchControls();
    CloseLayers();
    TransitionTo(ClientPrimaryScreenState::WorldLoading);
    shell::GameLoadingScreen::ShowForAuthenticatedWorld(engine);
}

// Reached from the terrain event and from `ObserveScene`, possibly for the same world. A repeat
// closes the layers again but keeps the touch controls that exist.
void ClientScreenFlowCoordinator::EnterWorld() {
    CloseLayers();
    TransitionTo(ClientPrimaryScreenState::InWorld);
    if (engine.IsPhone() && !touchControls)
        touchControls = screens::MobileGameplayControls::Create(engine);
}

void ClientScreenFlowCoordinator::OnConnectionFailed(const std::string& error) {
    // The sign-in screen reports its own failures; any later screen just vanishes, which needs a word.
    const bool wasSignedIn = State() > ClientPrimaryScreenState::Login;
    // Moves the state to Login, which is why `wasSignedIn` is read first.
    ReturnToLogin();
    if (!wasSignedIn)
        return;
    // An error without an explanation falls back to an empty text, and the dialog opens all the
    // same.
    const auto explanation = screens::TryExplainFailure(error).value_or("");
    screens::LoginReturnDialog::Show(engine, engine.Service<shell::GameLocalization>().Get(explanation));
}

// Also runs when sign-in is already showing, as after a failed connection there, so each step must
// bear repeating. Controls and layers go before the cleanup request, so that they are already
// released when it is made.
void ClientScreenFlowCoordinator::ReturnToLogin() {
    ReleaseTouchControls();
    CloseLayers();
    host.ClearTransitionOverlay();
    memory.Request(shell::ClientMemoryCleanupReason::WorldEnded);
    ShowLogin(engine.GetScene().Current(), /*force=*/true);
}

void ClientScreenFlowCoordinator::TransitionTo(ClientPrimaryScreenState next) {
    // Compared before the host changes its state. Only the log line depends on a real change; the
    // host and the cursor are set every time. The cursor is locked only in the world on a desktop,
    // so every other screen leaves it free.
    if (next != State())
        base::LogInfo("[FLOW] {0} -> {1}", State(), next);
    host.TransitionTo(next);
    const bool mouseLooks = next == ClientPrimaryScreenState::InWorld && !engine.IsPhone();
    ui::UiScreenRouter::Instance(engine).SetGameplayCursorState(mouseLooks ? engine::LockedCursor : engine::FreeCursor);
}

void ClientScreenFlowCoordinator::CloseLayers() {
    ui::UiScreenRouter::Instance(engine).CloseAll();
}

void ClientScreenFlowCoordinator::ReleaseTouchControls() {
    // The handle is emptied before the release, so a second call finds nothing to do.
    if (const auto controls = std::exchange(touchControls, {}))
        controls->Release();
}

}  // namespace quarne::app
