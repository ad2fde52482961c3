/*
 * Decides whether the sign-in screen belongs in a scene and puts it there, using dependencies kept
 * as an engine service. Configure comes first, because EnsureForScene hands the stored ports to
 * the controller it finds or creates. A reset stores an empty set again.
 */
#include "screens/login/login_screen_bootstrap.hpp"

#include "base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "ports/world_lifecycle_port.hpp"
#include "screens/login/login_controller.hpp"
#include "shell/presentation/client_screen_host.hpp"
#include "shell/presentation/game_scene.hpp"

namespace quarne::screens::LoginScreenBootstrap {
namespace {

// A host that refuses wins even over force. A missing host or world does not stand in the way, so
// an empty set of dependencies lets the screen show.
bool MayShow(const Dependencies& configured, bool force) {
    if (configured.ScreenHost && !configured.ScreenHost->CanPresent(shell::ClientPrimaryScreenState::Login))
        return false;
    return force || !configured.World || !configured.World->IsInWorld();
}

}  // namespace

void Configure(engine::Engine& engine, const Dependencies& dependencies) {
    engine.Service<Dependencies>() = dependencies;
}

void ResetStaticState(engine::Engine& engine) {
    Configure(engine, {});
}

void EnsureForScene(engine::Engine& engine, const engine::SceneInfo& scene, bool force) {
    const auto& configured = engine.Service<Dependencies>();
    if (scene.Name != shell::GameSceneName || !MayShow(configured, force))
        return;

    RemoveLegacyObject(engine, "Background");
    RemoveLegacyObject(engine, "LoginBox");

    auto* controller = engine.GetScene().Find<LoginController>();
    if (!controller)
        controller = &engine.GetScene().Create("RuntimeLoginController").Add<LoginController>();
    // This runs for a controller that already existed as well, so ports that were configured anew
    // still reach it.
    controller->Initialize(configured.Session, configured.Configuration, configured.ScreenHost);

    engine.Service<engine::Input>().SetCursor(engine::FreeCursor);
    base::LogInfo("Runtime login screen initialized in GameScene.");
}

void ShowLoginInGameScene(engine::Engine& engine) {
    EnsureForScene(engine, engine.GetScene().Current(), /*force=*/true);
}

void RemoveLegacyObject(engine::Engine& engine, std::string_view objectName) {
    // Only at the top of the tree: "Background" is also what toggles and sliders call a part of theirs.
    auto* object = engine.GetScene().FindObject(objectName);
    // A nested match ends the call: there is no second search for a root object of the same name.
    if (!object || object->Parent())
        return;
    base::LogInfo("Removing legacy login object: {0}", objectName);
    object->Destroy();
}

}  // namespace quarne::screens::LoginScreenBootstrap
