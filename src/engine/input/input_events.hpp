#pragma once

#include "engine/input/controls.hpp"
#include "engine/scene/math.hpp"

#include <string>
#include <variant>

/// What devices report. Positions are in pixels from the bottom left corner of the screen, and up is positive.
namespace quarne::engine {

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

struct KeyEvent {
    Key Code = Key::None;
    bool Down = true;
    /// The keyboard repeats a held key: it edits text again, but is no new press.
    bool Repeat = false;
    /// Filled in by `Input`: what was held at the moment of this event.
    KeyModifiers Modifiers;
};

/// Finished text, after the layout and any input method.
struct TextEvent {
    std::string Text;
};

/// What an input method is still composing; empty when it stops.
struct CompositionEvent {
    std::string Text;
};

struct MouseMoveEvent {
    Vec2 Position{0};
    /// While the cursor is locked only this means anything, and no edge of the screen limits it.
    Vec2 Delta{0};
};

struct MouseButtonEvent {
    MouseButton Button = MouseButton::Left;
    bool Down = true;
    Vec2 Position{0};
    /// 2 for the second click of a double click.
    int Clicks = 1;
};

struct ScrollEvent {
    /// Positive away from the user and to the right.
    Vec2 Notches{0};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct TouchEvent {
    /// Stays the same from a finger's `Began` to its end, and is not negative.
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
};

/// The first gamepad came or the last one went. Several gamepads act as one.
struct GamepadPresenceEvent {
    bool Present = true;
};

struct GamepadButtonEvent {
    GamepadButton Button = GamepadButton::South;
    bool Down = true;
};

struct GamepadStickEvent {
    GamepadStick Stick = GamepadStick::Left;
    /// From -1 to 1 on each axis, before the dead zone.
    Vec2 Deflection{0};
};

struct FocusEvent {
    bool Focused = true;
};

using InputEvent = std::variant<KeyEvent, TextEvent, CompositionEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent,
                                TouchEvent, GamepadPresenceEvent, GamepadButtonEvent, GamepadStickEvent, FocusEvent>;

}  // namespace quarne::engine
