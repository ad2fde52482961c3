#pragma once

#include "engine/assets/asset.hpp"
#include "engine/input/input_action.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

/// Gives a player its own copy of a set of actions, and follows which control scheme is in use.
///
/// The actions are enabled while the component is enabled and its input is active. They live as long as it does.
class PlayerInput final : public Component {
public:
    explicit PlayerInput(Asset<InputActionSet> set = {}) : actionSet(std::move(set)) {}

    static void Describe(auto& self, auto& json) { json.Field(self.actionSet, "actions"); }

    bool HasActions() const { return actionSet != nullptr; }
    /// Those of every map, in order.
    std::span<InputAction> Actions() { return actions; }
    /// Letter case does not matter.
    InputAction* FindAction(std::string_view name);

    /// The scheme of the device that was used last; the first one until then, and empty when there is none.
    const std::string& CurrentControlScheme() const { return currentScheme; }

    bool IsInputActive() const { return inputActive; }
    void SetInputActive(bool value);

private:
    void OnCreate() override;
    void OnEnable() override { RefreshActions(); }
    void OnDisable() override { RefreshActions(); }

    void RefreshActions();
    void FollowUsedDevice(const Input& input);

    Asset<InputActionSet> actionSet;
    std::vector<InputAction> actions;
    std::string currentScheme;
    bool inputActive = true;
};

}  // namespace quarne::engine
