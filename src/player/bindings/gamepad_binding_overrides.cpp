/*
 * Lets the player rebind a gamepad action by pressing the wanted control, and keeps the results in
 * one JSON preference as override paths keyed by binding id. Begin sets up an Operation and
 * disables the action; Finish ends it for a chosen control and for a cancel alike. A chosen
 * control is stored, and then GameplayBindingCoordinator rebuilds the player, which leads back to
 * Apply. The profile is not cached: each change loads it, edits it and saves it whole.
 */
#include "player/bindings/gamepad_binding_overrides.hpp"

#include "base/json_record.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_input.hpp"
#include "engine/platform/preferences.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"

#include <algorithm>

namespace quarne::player {

namespace {

// The predicate holds only a view of the id, so the id's text must outlive it. Case is ignored
// because SaveBinding stores ids in lower case.
auto HasId(std::string_view bindingId) {
    return [bindingId](const GamepadBindingOverrides::Entry& entry) {
        return base::EqualsIgnoreCase(entry.BindingId, bindingId);
    };
}

}  // namespace

GamepadBindingOverrides::GamepadBindingOverrides(engine::Engine& owner)
    : engine(owner), preferences(owner.Service<engine::Preferences>()) {}

bool GamepadBindingOverrides::IsAuthoredGamepadBinding(const engine::InputBinding& binding) {
    return base::ContainsIgnoreCase(binding.Groups, "Gamepad") || base::ContainsIgnoreCase(binding.Path, "<Gamepad>");
}

std::optional<std::size_t> GamepadBindingOverrides::FindGamepadBindingIndex(engine::PlayerInput* playerInput,
                                                                            std::string_view actionName) {
    const auto* action = playerInput ? playerInput->FindAction(actionName) : nullptr;
    if (!action)
        return std::nullopt;
    // Composites and their parts are left out, so an action bound on the gamepad only through a
    // composite cannot be rebound here.
    return action->FindBinding(
        [](const engine::InputBinding& binding) { return binding.IsPlain() && IsAuthoredGamepadBinding(binding); });
}

bool GamepadBindingOverrides::CanRebind(engine::PlayerInput* playerInput, std::string_view actionName) {
    return FindGamepadBindingIndex(playerInput, actionName).has_value();
}

GamepadBindingOverrides::Profile GamepadBindingOverrides::LoadProfile() {
    const auto text = preferences.GetText(PreferenceKey);
    if (base::IsBlank(text))
        return {};
    try {
        auto profile = base::FromJson<Profile>(text);
        // A profile of another version is ignored but stays in the preferences until the next save
        // replaces it.
        return profile.Version == Profile::CurrentVersion ? profile : Profile{};
    } catch (const base::InvalidData& error) {
        base::LogWarning("Unable to load gamepad binding profile: {0}", error.what());
        // Saving an empty profile deletes the preference, so the same damaged text is not parsed
        // and logged again on each Apply.
        SaveProfile({});
        return {};
    }
}

void GamepadBindingOverrides::Apply(engine::PlayerInput& playerInput) {
    const auto entries = LoadProfile().Bindings;
    for (auto& action : playerInput.Actions()) {
        for (std::size_t index = 0; index < action.Bindings().size(); ++index) {
            const auto& binding = action.Bindings()[index];
            const auto entry = std::ranges::find_if(entries, HasId(binding.Id));
            // An entry takes effect only while its id still belongs to a gamepad binding; entries
            // that match nothing are skipped and stay stored.
            if (IsAuthoredGamepadBinding(binding) && entry != entries.end() && !base::IsBlank(entry->OverridePath))
                action.ApplyBindingOverride(index, entry->OverridePath);
        }
    }
}

void GamepadBindingOverrides::Begin(engine::PlayerInput* playerInput, std::string_view actionName, Completed completed,
                                    Cancelled cancelled) {
    // Must come before IsEnabled is read below. If this same action were still waiting, it would
    // be disabled, WasEnabled would be recorded as false, and the action would stay off after the
    // new rebinding.
    Cancel();
    const auto index = FindGamepadBindingIndex(playerInput, actionName);
    if (!index) {
        // The caller gets its answer even when there is no player or nothing to rebind.
        if (cancelled)
            cancelled();
        return;
    }

    auto* action = playerInput->FindAction(actionName);
    auto waiting = std::make_unique<engine::InteractiveRebinding>(
        engine.Service<engine::Input>(),
        engine::InteractiveRebinding::Request{.Device = engine::InputDevice::Gamepad,
                                              .Kind = action->Kind(),
                                              .CancelWith = engine::GamepadButton::East,
                                              .Finished = [this](auto chosen) { Finish(chosen); }});
    activeOperation = std::make_unique<Operation>(playerInput, action, *index, action->IsEnabled(),
                                                  std::move(completed), std::move(cancelled), std::move(waiting));
    // Off while waiting, so that pressing the action's present button chooses a control without
    // also working the action.
    action->SetEnabled(false);
}

void GamepadBindingOverrides::Finish(std::optional<engine::Control> chosen) {
    // Taken out of the member first, so IsRebinding is already false in the callbacks and they may
    // call Begin again. The local also keeps the InteractiveRebinding alive until this method
    // returns, since its own Finished callback may be what is running.
    const auto operation = std::move(activeOperation);
    if (!operation)
        return;
    // The action belongs to the player. If the player is gone the pointer must not be used, and
    // the rebinding counts as cancelled even when a control was chosen.
    auto* action = operation->Player ? operation->Action : nullptr;
    if (action && operation->WasEnabled)
        action->SetEnabled(true);
    if (!action || !chosen) {
        if (operation->OnCancelled)
            operation->OnCancelled();
        return;
    }

    // The order matters: SaveBinding reads the override path back from the action, and ApplyAll
    // clears every override and restores only what is stored. An unsaved choice would be lost
    // there.
    action->ApplyBindingOverride(operation->BindingIndex, engine::ControlPath(*chosen));
    SaveBinding(*action, operation->BindingIndex);
    GameplayBindingCoordinator::ApplyAll(operation->Player.Get());
    if (operation->OnCompleted)
        operation->OnCompleted(action->DisplayText(operation->BindingIndex));
}

void GamepadBindingOverrides::Reset(engine::PlayerInput* playerInput, std::string_view actionName) {
    const auto index = FindGamepadBindingIndex(playerInput, actionName);
    if (!index)
        return;
    // Only the stored entry is removed here; the override on the live action goes when ApplyAll
    // rebuilds the bindings.
    RemoveStoredBinding(playerInput->FindAction(actionName)->Bindings()[*index].Id);
    GameplayBindingCoordinator::ApplyAll(playerInput);
}

void GamepadBindingOverrides::ResetAll(engine::PlayerInput* playerInput) {
    GameplayBindingCoordinator::ResetGamepadToDefaults(engine, playerInput);
}

void GamepadBindingOverrides::ResetStoredOverrides() {
    // Touches storage alone. Live actions keep their overrides until the bindings are applied
    // again, which ResetGamepadToDefaults does next.
    SaveProfile({});
    DeleteLegacyV1Snapshot();
}

void GamepadBindingOverrides::DeleteLegacyV1Snapshot() {
    if (!preferences.Has(LegacyPreferenceKey))
        return;
    preferences.Delete(LegacyPreferenceKey);
    preferences.Save();
    base::LogInfo("Legacy whole-asset gamepad binding snapshot removed.");
}

void GamepadBindingOverrides::SaveBinding(const engine::InputAction& inputAction, std::size_t bindingIndex) {
    const auto& id = inputAction.Bindings()[bindingIndex].Id;
    auto profile = LoadProfile();
    // Any earlier entry for this binding is dropped first, so each id has at most one.
    std::erase_if(profile.Bindings, HasId(id));
    profile.Bindings.push_back({.BindingId = base::ToLower(id),
                                .Action = inputAction.MapName() + "/" + inputAction.Name(),
                                .OverridePath = inputAction.OverridePath(bindingIndex)});
    SaveProfile(profile);
}

void GamepadBindingOverrides::RemoveStoredBinding(std::string_view bindingId) {
    auto profile = LoadProfile();
    std::erase_if(profile.Bindings, HasId(bindingId));
    SaveProfile(profile);
}

// The preference exists only while it holds an entry.
void GamepadBindingOverrides::SaveProfile(const Profile& profile) {
    if (profile.Bindings.empty())
        preferences.Delete(PreferenceKey);
    else
        preferences.SetText(PreferenceKey, base::ToJson(profile, /*indented=*/false));
    if (!preferences.Save())
        base::LogWarning("Unable to save gamepad binding profile: the preferences could not be written.");
}

}  // namespace quarne::player
