/*
 * Ties the developer console and the network overlay to the engine's frame and to one port. Port
 * events flow into the console output or the overlay's status lines, and a line entered in the
 * console window goes through Execute. OnUpdate decides anew in each frame whether the overlay
 * shows, and OnOverlay draws both. Initialize can swap the port at any time, which replaces the
 * subscriptions but keeps the console's text.
 */
#include "screens/developer/runtime_developer_ui_controller.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "player/bindings/desktop_input_profile_store.hpp"
#include "ports/developer_tools_port.hpp"
#include "screens/developer/console_commands.hpp"
#include "screens/pause/pause_menu_controller.hpp"
#include "shell/presentation/game_scene.hpp"
#include "ui/router/ui_screen_router.hpp"

namespace quarne::screens {
namespace {

// The divisor is a double so that the fraction of a metre survives: 1500 millimetres are shown as
// 1.50.
std::string DescribeTeleport(const protocol::DeveloperTeleportAccepted& accepted) {
    constexpr double MillimetersPerMeter = 1000;
    return base::Format("tp OK -> x={0:F2} y={1:F2} z={2:F2} tick={3} (server-grounded)",
                        accepted.XMillimeters / MillimetersPerMeter, accepted.YMillimeters / MillimetersPerMeter,
                        accepted.ZMillimeters / MillimetersPerMeter, accepted.ZoneTick);
}

}  // namespace

RuntimeDeveloperUiController*
RuntimeDeveloperUiController::EnsureCreated(engine::Engine& engine, std::shared_ptr<ports::IDeveloperToolsPort> port) {
    if (engine.IsPhone())
        return nullptr;
    // Later calls find the same controller, so calling again with another port is the way to
    // rebind it.
    auto& controller = engine::EnsureSingleton<RuntimeDeveloperUiController>(engine, "RuntimeDeveloperUiController");
    controller.Initialize(std::move(port));
    return &controller;
}

void RuntimeDeveloperUiController::Initialize(std::shared_ptr<ports::IDeveloperToolsPort> value) {
    // Binding the same port again changes nothing, which keeps its events from being handled
    // twice.
    if (value == developer)
        return;
    // The old subscriptions go before the pointer is replaced, because the assignment may release
    // the last reference to the old port.
    portEvents.Clear();
    developer = std::move(value);
    if (developer)
        SubscribeToPort();
    // The new port may already be in a world, in which case no scene load would follow to bring up
    // the pause menu.
    EnsureWorldInterface();
}

void RuntimeDeveloperUiController::Execute(std::string_view raw) {
    RunConsoleLine({GetEngine(), developer.get(), output}, raw);
}

void RuntimeDeveloperUiController::SetDiagnosticsVisible(bool visible) {
    diagnostics.Update(GetEngine(), developer.get(), visible);
}

void RuntimeDeveloperUiController::OnCreate() {
    // A second instance stops here, before it registers a layer or listens to anything.
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    const ui::UiLayer layer{
        .Id = ui::UiLayerIds::Console,
        .Options = ui::UiLayerOptions::Window,
        .SetVisible = [this](bool visible) { SetConsoleVisible(visible); },
    };
    consoleLayer = ui::UiScreenRouter::Instance(GetEngine()).Register(*this, layer);
    Listen(GetScene().Loaded, [this](const engine::SceneInfo&) { EnsureWorldInterface(); });
    // The listener hears only of later loads, so the scene that is already there needs this direct
    // call.
    EnsureWorldInterface();
    WriteConsole("Developer console ready. /help for commands.");
}

void RuntimeDeveloperUiController::OnUpdate() {
    // An open console suppresses the overlay even while the key is held.
    SetDiagnosticsVisible(!window.IsVisible() && IsDiagnosticsKeyHeld());
}

void RuntimeDeveloperUiController::OnOverlay() {
    diagnostics.Draw(GetEngine());
    if (const auto line = window.Draw(GetEngine(), output))
        Execute(*line);
}

void RuntimeDeveloperUiController::OnDestroy() {
    portEvents.Clear();
    consoleLayer.Dispose();
}

// Needs a port that is not null, which Initialize checks. The handlers capture this controller, so
// portEvents must be cleared before it goes, as OnDestroy does.
void RuntimeDeveloperUiController::SubscribeToPort() {
    portEvents += developer->StatusChanged().Subscribe([this](const auto& line) { diagnostics.NoteStatus(line); });
    portEvents += developer->DeveloperTeleportAccepted().Subscribe(
        [this](const auto& accepted) { WriteConsole(DescribeTeleport(accepted)); });
    portEvents += developer->DeveloperConsoleCommandAccepted().Subscribe([this](const auto& accepted) {
        WriteConsole(base::IsBlank(accepted.Output) ? "server command completed (no output)." : accepted.Output);
    });
    portEvents += developer->RequestRejected().Subscribe([this](const auto& rejection) {
        // The event also reports rejections of other kinds of request, which are not the console's
        // concern.
        if (rejection.Kind == protocol::MessageKind::DeveloperTeleportRejected)
            WriteConsole(base::Format("tp REJECTED: {0} request={1}", rejection.Code, rejection.RequestId));
    });
}

// Either condition is enough: the game scene by its name, or a port that is in a world whatever
// the scene is called.
void RuntimeDeveloperUiController::EnsureWorldInterface() {
    if (GetScene().Current().Name == shell::GameSceneName || (developer && developer->IsInWorld()))
        PauseMenuController::EnsureCreated(GetEngine());
}

// Outside the gameplay context the key counts as released even if it is down. The key is looked up
// in the input profile in each frame, so a changed binding applies without a restart.
bool RuntimeDeveloperUiController::IsDiagnosticsKeyHeld() const {
    const auto context = Service<player::DesktopInputContextState>().Current();
    if (context != player::DesktopInputContext::Gameplay)
        return false;
    auto& keys = Service<player::DesktopInputProfileStore>();
    return Service<engine::Input>().IsHeld(keys.Get(context, player::DesktopContextAction::ToggleDiagnostics));
}

}  // namespace quarne::screens
