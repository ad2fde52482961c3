/*
 * Sets up building in the game scene and drives it from frame to frame. `EnsureCreated` finds or
 * makes the one system and passes it the world port, which goes on to the controller. `OnCreate`
 * fills the handles in order, and an early end leaves the later ones empty, which the other
 * methods test. `OnUpdate` then either shuts building down or reads the window keys.
 */
#include "building/build_runtime_system.hpp"

#include "building/catalog/build_object_catalog.hpp"
#include "building/placement/build_placement_controller.hpp"
#include "building/placement/local_build_placement_gateway.hpp"
#include "building/windows/admin_object_editor_window.hpp"
#include "building/windows/build_placement_hud.hpp"
#include "building/windows/player_build_window.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "shell/configuration/client_composition_config.hpp"
#include "shell/configuration/client_runtime_settings.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/presentation/game_scene.hpp"

#include <utility>

namespace quarne::building {

BuildRuntimeSystem* BuildRuntimeSystem::EnsureCreated(engine::Engine& engine,
                                                      std::shared_ptr<ports::IRuntimeWorldApplicationPort> world) {
    if (engine.GetScene().Current().Name != shell::GameSceneName)
        return nullptr;

    auto* system = engine::FindSingleton<BuildRuntimeSystem>(engine);
    if (!system) {
        const auto settings = shell::LoadRuntimeSettings(engine);
        auto& host = engine.GetScene().Create("BuildRuntimeSystem");
        // Settings that cannot be loaded leave administrator tools off. A system that exists
        // already keeps the choice it was made with.
        system = &host.Add<BuildRuntimeSystem>(settings && settings->AdministratorToolsEnabled);
    }
    system->Initialize(std::move(world));
    return system;
}

// The handle names one instance, so a late release does not touch a successor.
void BuildRuntimeSystem::Release(const engine::Handle<BuildRuntimeSystem>& expectedInstance) {
    if (expectedInstance)
        expectedInstance->Object().Destroy();
}

void BuildRuntimeSystem::Initialize(std::shared_ptr<ports::IRuntimeWorldApplicationPort> world) {
    // Without a controller, as after a refused claim, the port is simply dropped.
    if (controller)
        controller->Initialize(std::move(world));
}

void BuildRuntimeSystem::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    catalog = BuildObjectCatalog::LoadOrCreateRuntime(GetEngine());

    auto& host = Object();
    controller = host.Add<BuildPlacementController>(administratorTools);
    controller->Configure(std::make_shared<LocalBuildPlacementGateway>(host.AddChild("LocalPlacedWorldObjects")));

    // The windows receive this system, whose `Catalog` and `Controller` dereference their handles,
    // so both are set before.
    playerWindow = host.AddChild<PlayerBuildWindow>("PlayerBuildWindow", *this);
    if (administratorTools)
        adminWindow = host.AddChild<AdminObjectEditorWindow>("AdminObjectEditorWindow", *this);
    host.AddChild<BuildPlacementHud>("BuildPlacementHud", *controller);
}

void BuildRuntimeSystem::OnUpdate() {
    if (!playerWindow)
        return;  // A damaged catalogue, which was reported once, ended the creation.
    if (!IsPlayerInWorld())
        StopBuilding();
    else if (!controller->IsActive() && !IsPlayerTyping(GetEngine()))
        ReadHotkeys();
}

bool BuildRuntimeSystem::IsPlayerInWorld() const {
    // The loading screen counts as being outside the world, even if the input state says
    // otherwise.
    return Service<player::DesktopInputContextState>().IsInWorld() &&
           !engine::FindSingleton<shell::GameLoadingScreen>(GetEngine());
}

void BuildRuntimeSystem::ReadHotkeys() {
    const auto& input = Service<engine::Input>();
    if (input.WasPressed(engine::Key::B))
        playerWindow->Toggle();
    if (adminWindow && input.WasPressed(engine::Key::F8))
        adminWindow->Toggle();
}

void BuildRuntimeSystem::StopBuilding() {
    if (controller->IsActive())
        controller->Cancel();
    playerWindow->Close();
    if (adminWindow)
        adminWindow->Close();
}

}  // namespace quarne::building
