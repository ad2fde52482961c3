/*
 * Builds the player's actions from the asset when the component is created, and from then on
 * watches each refreshed frame for the device in use. Whether the actions respond depends on two
 * conditions, the component's own state and `inputActive`, which `RefreshActions` combines
 * whenever either changes.
 */
#include "engine/input/player_input.hpp"

#include "base/text.hpp"
#include "engine/input/input.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

/// Releases, and the tremble of a resting stick, show no intent to use a device.
std::optional<InputDevice> DeviceUsedBy(const InputEvent& event, const Input& input) {
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->Down && !key->Repeat)
        return InputDevice::Keyboard;
    if (const auto* button = std::get_if<MouseButtonEvent>(&event); button && button->Down)
        return InputDevice::Mouse;
    if (const auto* move = std::get_if<MouseMoveEvent>(&event); move && move->Delta != Vec2(0))
        return InputDevice::Mouse;
    if (const auto* button = std::get_if<GamepadButtonEvent>(&event); button && button->Down)
        return InputDevice::Gamepad;
    // Asks for the stick's state, which has the dead zone taken out, rather than the event's raw
    // deflection: a tremble of 0.1 reads as zero.
    if (const auto* stick = std::get_if<GamepadStickEvent>(&event); stick && input.Stick(stick->Stick) != Vec2(0))
        return InputDevice::Gamepad;
    return std::nullopt;
}

}  // namespace

// Where two maps have an action of the same name, the earlier map's is found. The pointer leads
// into `actions`.
InputAction* PlayerInput::FindAction(std::string_view name) {
    const auto found = std::ranges::find_if(
        actions, [&](const InputAction& action) { return base::EqualsIgnoreCase(action.Name(), name); });
    return found == actions.end() ? nullptr : &*found;
}

void PlayerInput::SetInputActive(bool value) {
    inputActive = value;
    RefreshActions();
}

void PlayerInput::OnCreate() {
    if (!actionSet)
        return;
    auto& input = Service<Input>();
    for (const auto& map : actionSet->Maps) {
        // New actions are disabled until `RefreshActions` runs.
        for (const auto& action : map.Actions)
            actions.emplace_back(input, map.Name, action);
    }
    if (!actionSet->ControlSchemes.empty())
        currentScheme = actionSet->ControlSchemes.front().Name;
    // Subscribed only when there is a set, which `FollowUsedDevice` relies on.
    Listen(input.Refreshed, [this, &input] { FollowUsedDevice(input); });
}

void PlayerInput::RefreshActions() {
    for (auto& action : actions)
        action.SetEnabled(inputActive && IsActiveAndEnabled());
}

void PlayerInput::FollowUsedDevice(const Input& input) {
    for (const auto& event : input.Events()) {
        const auto device = DeviceUsedBy(event, input);
        for (const auto& scheme : actionSet->ControlSchemes) {
            // An event that shows no use has no device and so matches no scheme. The last match
            // wins: a key followed by a gamepad button in one frame selects the gamepad's scheme,
            // and of two schemes with the same device the later one is chosen.
            if (std::ranges::count(scheme.Devices, device) > 0)
                currentScheme = scheme.Name;
        }
    }
}

}  // namespace quarne::engine
