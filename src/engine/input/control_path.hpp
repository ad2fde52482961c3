#pragma once

#include "engine/input/controls.hpp"
#include "engine/scene/math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quarne::engine {

class Input;

enum class InputDevice { Keyboard, Mouse, Gamepad };

/// The mouse's movement within a frame, in pixels.
enum class MouseMotion { Delta };

/// Something that an action can be bound to. Its path is the device and its name: "<Keyboard>/leftShift",
/// "<Mouse>/delta", "<Gamepad>/buttonSouth", "<Gamepad>/dpad/up".
using Control = std::variant<Key, MouseButton, MouseMotion, GamepadButton, GamepadStick>;

/// Letter case does not matter.
std::optional<Control> TryParseControlPath(std::string_view path);
std::string ControlPath(Control control);
/// In English, as a list of bindings shows it.
std::string ControlDisplayText(Control control);

InputDevice DeviceOf(Control control);
/// False for what has a direction: the sticks and the mouse's movement.
bool IsButton(Control control);

/// A button gives (1, 0) while it is held, and in the frame of a press that is already over.
Vec2 ReadControl(const Input& input, Control control);
/// Never true for a control that is no button.
bool WasControlPressed(const Input& input, Control control);

}  // namespace quarne::engine
