#pragma once

#include "engine/input/interactive_rebinding.hpp"
#include "engine/scene/handle.hpp"

namespace quarne::engine {
class Engine;
class InputAction;
class PlayerInput;
class Preferences;
}  // namespace quarne::engine

namespace quarne::player {

/// Service: the player's own gamepad bindings, kept in one preference, and the rebinding that makes them.
///
/// Screens exist without a player too, so what they call takes a null `PlayerInput` as one without bindings.
class GamepadBindingOverrides {
public:
    static constexpr std::string_view PreferenceKey = "quarne.gamepad.bindings.v2";
    /// Earlier versions stored the whole action set here. It is never read.
    static constexpr std::string_view LegacyPreferenceKey = "quarne.gamepad.bindings.v1";

    struct Entry {
        std::string BindingId;
        /// Only for someone who reads the document.
        std::string Action;
        std::string OverridePath;

        static void Describe(auto& self, auto& json) {
            json.Field(self.BindingId, "bindingId");
            json.Field(self.Action, "action");
            json.Field(self.OverridePath, "overridePath");
        }
    };

    struct Profile {
        static constexpr int CurrentVersion = 2;

        int Version = CurrentVersion;
        std::vector<Entry> Bindings;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Version, "version");
            json.Field(self.Bindings, "bindings");
        }
    };

    /// Receives the new binding's display text.
    using Completed = std::function<void(const std::string&)>;
    using Cancelled = std::function<void()>;

    explicit GamepadBindingOverrides(engine::Engine& owner);

    static bool IsAuthoredGamepadBinding(const engine::InputBinding& binding);
    /// The action's first gamepad binding outside any composite.
    static std::optional<std::size_t> FindGamepadBindingIndex(engine::PlayerInput* playerInput,
                                                              std::string_view actionName);
    static bool CanRebind(engine::PlayerInput* playerInput, std::string_view actionName);

    /// A document of another version counts as empty; one that does not parse is deleted.
    Profile LoadProfile();
    void Apply(engine::PlayerInput& playerInput);

    /// Waits for a gamepad control; the east button cancels. Cancels an earlier rebinding first.
    void Begin(engine::PlayerInput* playerInput, std::string_view actionName, Completed completed, Cancelled cancelled);
    void Cancel() { Finish(std::nullopt); }
    bool IsRebinding() const { return activeOperation != nullptr; }

    void Reset(engine::PlayerInput* playerInput, std::string_view actionName);
    void ResetAll(engine::PlayerInput* playerInput);
    void ResetStoredOverrides();
    void DeleteLegacyV1Snapshot();

private:
    struct Operation {
        engine::Handle<engine::PlayerInput> Player;
        /// Lives as long as `Player`.
        engine::InputAction* Action;
        std::size_t BindingIndex;
        bool WasEnabled;
        Completed OnCompleted;
        Cancelled OnCancelled;
        std::unique_ptr<engine::InteractiveRebinding> Waiting;
    };

    void Finish(std::optional<engine::Control> chosen);
    void SaveBinding(const engine::InputAction& inputAction, std::size_t bindingIndex);
    void RemoveStoredBinding(std::string_view bindingId);
    void SaveProfile(const Profile& profile);

    engine::Engine& engine;
    engine::Preferences& preferences;
    std::unique_ptr<Operation> activeOperation;
};

}  // namespace quarne::player
