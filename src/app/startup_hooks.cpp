#include "app/startup_hooks.hpp"

#include "app/client_application_composition.hpp"
#include "content/map/native_revision_gate_bootstrap.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/assets/component_registry.hpp"
#include "engine/components.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"
#include "player/components.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/replication/replicated_world_presenter.hpp"
#include "screens/developer/player_coordinates_panel.hpp"
#include "screens/login/login_screen_bootstrap.hpp"
#include "shell/audio/game_audio_manager.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/presentation/game_scene.hpp"
#include "terrain/components.hpp"
#include "ui/dialogs/ui_confirmation_dialog.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "world/diagnostics/terrain_runtime_diagnostics.hpp"

namespace quarne::app {
namespace {

/// A hook that calls a member of a service.
template <class Service>
std::function<void(engine::Engine&)> On(void (Service::*member)()) {
    return [member](engine::Engine& engine) { (engine.Service<Service>().*member)(); };
}

void RegisterComponents(engine::Engine& engine) {
    auto& registry = engine.Service<engine::ComponentRegistry>();
    engine::RegisterComponents(registry);
    terrain::RegisterComponents(registry);
    player::RegisterComponents(registry);
}

}  // namespace

void StartClient(engine::Engine& engine) {
    using enum engine::StartupStage;
    const engine::StartupHook hooks[] = {
        {StaticReset, On(&ClientApplicationComposition::ResetStatics)},
        {StaticReset, shell::GameAudioManager::ResetStaticState},
        {StaticReset, shell::GameLoadingScreen::ResetStaticState},
        {StaticReset, On(&content::ContentUpdateRuntimeState::ResetStaticState)},
        {StaticReset, On(&player::DesktopInputContextState::ResetStaticState)},
        {StaticReset, ui::GameSettingsApplier::ResetStaticState},
        {StaticReset, screens::LoginScreenBootstrap::ResetStaticState},

        {AfterCodeLoad, RegisterComponents},
        {AfterCodeLoad, On(&ClientApplicationComposition::ConfigureGraph)},

        {BeforeSceneLoad, On(&ClientApplicationComposition::InstallRuntimeFeatures)},
        {BeforeSceneLoad, content::NativeRevisionGateBootstrap::Install},
        {BeforeSceneLoad, ui::UiScreenRouter::Bootstrap},
        {BeforeSceneLoad, ui::UiConfirmationDialog::Bootstrap},
        {BeforeSceneLoad, world::TerrainRuntimeDiagnostics::Install},
        {BeforeSceneLoad, player::ReplicatedWorldPresenter::CreatePresenter},

        {AfterSceneLoad, On(&ClientApplicationComposition::InstallInitialSceneFeatures)},
        {AfterSceneLoad, On(&player::GameKeyBindingBootstrap::Initialize)},
        {AfterSceneLoad, screens::PlayerCoordinatesPanel::Install},
    };
    engine.Start(hooks, std::string(shell::GameSceneName));
}

}  // namespace quarne::app
