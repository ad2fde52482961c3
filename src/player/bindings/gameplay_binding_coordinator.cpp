/*
 * Rebuilds the bindings of players from what is stored for keyboard and gamepad. ApplyAll deletes
 * old snapshots, repairs the keyboard profile, clears the live overrides, puts the stored ones on
 * and checks the result. The two resets empty their store first and then apply, so the players end
 * up with what the store now says.
 */
#include "player/bindings/gameplay_binding_coordinator.hpp"

#include "base/log.hpp"
#include "engine/input/player_input.hpp"
#include "engine/scene/scene.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/bindings/gamepad_binding_overrides.hpp"
#include "player/bindings/gameplay_key_binding_store.hpp"
#include "player/bindings/key_document.hpp"
#include "player/bindings/key_rebind_capture.hpp"

namespace quarne::player {

namespace GameplayBindingCoordinator {

void ApplyAll(engine::PlayerInput* playerInput) {
    if (!playerInput || !playerInput->HasActions())
        return;
    auto& engine = playerInput->GetEngine();
    const auto& keyboard = engine.Service<GameKeyBindings>();
    auto& gamepad = engine.Service<GamepadBindingOverrides>();

    DeleteLegacyWholeAssetSnapshot(engine);
    gamepad.DeleteLegacyV1Snapshot();
    // Must precede the applying below. One fault resets the whole keyboard profile: two actions on
    // the same key cost the player every other custom key too.
    if (const auto fault = keyboard.ValidateStoredProfile()) {
        engine.Service<GameplayKeyBindingStore>().ResetAll();
        base::LogWarning("CONTROL_BINDINGS_PROFILE_REPAIRED {0} action=reset_to_defaults", *fault);
    }

    // The two calls below only add overrides, so a binding that was reset would keep its old one
    // without this.
    for (auto& action : playerInput->Actions())
        action.RemoveAllBindingOverrides();
    keyboard.ApplyToPlayerInput(*playerInput);
    gamepad.Apply(*playerInput);

    // The fault is only logged; the bindings stay as applied.
    if (const auto fault = keyboard.ValidatePlayerInput(*playerInput))
        base::LogError("CONTROL_BINDINGS_INVALID {0}", *fault);
}

void ApplyAllToAllPlayerInputs(engine::Engine& engine) {
    for (auto* playerInput : engine.GetScene().FindAll<engine::PlayerInput>())
        ApplyAll(playerInput);
}

void ResetKeyboardToDefaults(engine::Engine& engine) {
    KeyRebindCapture::Cancel(engine);
    engine.Service<GameplayKeyBindingStore>().ResetAll();
    DeleteLegacyWholeAssetSnapshot(engine);
    ApplyAllToAllPlayerInputs(engine);
    base::LogInfo("CONTROL_BINDINGS_RESET device=keyboard legacy_overrides_deleted=true");
}

void ResetGamepadToDefaults(engine::Engine& engine, engine::PlayerInput* playerInput) {
    auto& gamepad = engine.Service<GamepadBindingOverrides>();
    // A rebinding still waiting would otherwise store a new entry after the reset.
    gamepad.Cancel();
    gamepad.ResetStoredOverrides();
    DeleteLegacyWholeAssetSnapshot(engine);
    if (playerInput)
        ApplyAll(playerInput);
    else
        ApplyAllToAllPlayerInputs(engine);
    base::LogInfo("CONTROL_BINDINGS_RESET device=gamepad legacy_overrides_deleted=true");
}

void DeleteLegacyWholeAssetSnapshot(engine::Engine& engine) {
    const auto path = InputFolder(engine) / LegacyActionSetFileName;
    if (!base::FileExists(path))
        return;
    // With an error code, remove does not throw, so a file that cannot be deleted is logged and
    // the bindings are still applied.
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        base::LogWarning("Unable to delete legacy whole-asset input snapshot: {0}", error.message());
    else
        base::LogInfo("Legacy whole-asset input snapshot removed: {0}", path.string());
}

}  // namespace GameplayBindingCoordinator

void GameKeyBindingBootstrap::Initialize() {
    Apply();
    sceneLoads = engine.GetScene().Loaded.Subscribe([this](const engine::SceneInfo&) { Apply(); });
}

}  // namespace quarne::player
