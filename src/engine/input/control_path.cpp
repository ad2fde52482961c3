/*
 * Translates controls to and from textual paths, and reads their state from Input whatever their
 * kind. Names come from two sources: a table for mouse and gamepad, and the enumeration itself for
 * keys, so each lookup first asks whether the control is a key. Parsing has no grammar of its own
 * but compares the given text with the path that ControlPath builds for each control. Reading
 * dispatches on the type held in the variant.
 */
#include "engine/input/control_path.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

struct NamedControl {
    Control Which;
    std::string_view Name;
    std::string_view DisplayText;
};

/// Everything but the keys, whose names follow from the enumeration.
constexpr NamedControl NamedControls[] = {
    {MouseButton::Left, "leftButton", "Left Button"},
    {MouseButton::Right, "rightButton", "Right Button"},
    {MouseButton::Middle, "middleButton", "Middle Button"},
    {MouseMotion::Delta, "delta", "Mouse"},
    {GamepadStick::Left, "leftStick", "Left Stick"},
    {GamepadStick::Right, "rightStick", "Right Stick"},
    {GamepadButton::South, "buttonSouth", "A"},
    {GamepadButton::East, "buttonEast", "B"},
    {GamepadButton::West, "buttonWest", "X"},
    {GamepadButton::North, "buttonNorth", "Y"},
    {GamepadButton::LeftShoulder, "leftShoulder", "LB"},
    {GamepadButton::RightShoulder, "rightShoulder", "RB"},
    {GamepadButton::LeftTrigger, "leftTrigger", "LT"},
    {GamepadButton::RightTrigger, "rightTrigger", "RT"},
    {GamepadButton::LeftStickPress, "leftStickPress", "Left Stick Press"},
    {GamepadButton::RightStickPress, "rightStickPress", "Right Stick Press"},
    {GamepadButton::Select, "select", "Select"},
    {GamepadButton::Start, "start", "Start"},
    {GamepadButton::DpadUp, "dpad/up", "D-Pad Up"},
    {GamepadButton::DpadDown, "dpad/down", "D-Pad Down"},
    {GamepadButton::DpadLeft, "dpad/left", "D-Pad Left"},
    {GamepadButton::DpadRight, "dpad/right", "D-Pad Right"},
};

// The control must be in the table, because the result of the search is dereferenced unchecked;
// keys are not in it. Variants compare by alternative first, so the left mouse button and the left
// stick stay distinct although both have the value 0.
const NamedControl& EntryOf(Control control) {
    return *std::ranges::find(NamedControls, control, &NamedControl::Which);
}

/// The key's name, but only the digit of a key in the number row.
std::string_view ShortName(Key key) {
    constexpr std::string_view DigitPrefix = "Digit";
    const auto name = base::EnumName(key);
    // "Digit7" becomes "7", while "Space" passes unchanged.
    return name.starts_with(DigitPrefix) ? name.substr(DigitPrefix.size()) : name;
}

std::string ControlName(Control control) {
    const auto* key = std::get_if<Key>(&control);
    if (!key)
        return std::string(EntryOf(control).Name);
    const auto name = ShortName(*key);
    // Only the first letter is lowered: "LeftShift" gives "leftShift", and "A" gives "a" with an
    // empty rest.
    return base::ToLower(name.substr(0, 1)).append(name.substr(1));
}

// Whatever Input::IsHeld accepts counts as a button. Sticks and mouse movement have their own Read
// overloads.
template <class T>
concept Button = requires(const Input& input, T control) { input.IsHeld(control); };

Vec2 Read(const Input& input, Button auto button) {
    return {input.IsHeld(button) || input.WasPressed(button) ? 1 : 0, 0};
}

Vec2 Read(const Input& input, MouseMotion) {
    return input.MouseDelta();
}

Vec2 Read(const Input& input, GamepadStick stick) {
    return input.Stick(stick);
}

}  // namespace

std::optional<Control> TryParseControlPath(std::string_view path) {
    for (const auto& named : NamedControls) {
        if (base::EqualsIgnoreCase(path, ControlPath(named.Which)))
            return named.Which;
    }
    for (const auto key : base::EnumValues<Key>()) {
        // None is a value of the enumeration but no real key, so its path must not parse.
        if (key != Key::None && base::EqualsIgnoreCase(path, ControlPath(key)))
            return key;
    }
    return std::nullopt;
}

std::string ControlPath(Control control) {
    return base::Format("<{0}>/{1}", DeviceOf(control), ControlName(control));
}

std::string ControlDisplayText(Control control) {
    const auto* key = std::get_if<Key>(&control);
    return std::string(key ? ShortName(*key) : EntryOf(control).DisplayText);
}

InputDevice DeviceOf(Control control) {
    if (std::holds_alternative<Key>(control))
        return InputDevice::Keyboard;
    const bool onMouse = std::holds_alternative<MouseButton>(control) || std::holds_alternative<MouseMotion>(control);
    // Anything that is neither key nor mouse counts as gamepad, so a new kind of control for
    // another device needs its own case here.
    return onMouse ? InputDevice::Mouse : InputDevice::Gamepad;
}

bool IsButton(Control control) {
    return std::visit([]<class T>(T) { return Button<T>; }, control);
}

Vec2 ReadControl(const Input& input, Control control) {
    return std::visit([&](auto specific) { return Read(input, specific); }, control);
}

bool WasControlPressed(const Input& input, Control control) {
    return std::visit(
        [&]<class T>(T specific) {
            // The test is made at compile time, since the call need not compile for a control that
            // is no button.
            if constexpr (Button<T>)
                return input.WasPressed(specific);
            return false;
        },
        control);
}

}  // namespace quarne::engine
