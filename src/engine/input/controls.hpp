#pragma once

#include "base/enum_names.hpp"

#include <cstdint>

namespace quarne::engine {

// clang-format off
/// A place on the keyboard, named after what a US layout prints there: `W` is the same key under every layout.
/// The names are stored in the player's files and must not change.
enum class Key : std::uint8_t {
    None,
    Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash,
    LeftBracket, RightBracket, Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu,
    Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

/// The face buttons are named by place, since every maker prints something else on them. A trigger counts as a button
/// once it is pulled half way.
enum class GamepadButton : std::uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStickPress, RightStickPress,
    Select, Start, DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

enum class GamepadStick : std::uint8_t { Left, Right };

enum class MouseButton : std::uint8_t { Left, Right, Middle };

inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;
inline constexpr int GamepadButtonCount = static_cast<int>(GamepadButton::DpadRight) + 1;
inline constexpr int MouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;

/// `Locked` hides the pointer and reports only its movement; `Confined` keeps it inside the window.
enum class CursorLock { None, Locked, Confined };

struct CursorState {
    CursorLock Lock = CursorLock::None;
    bool Visible = true;

    bool operator==(const CursorState&) const = default;
};

inline constexpr CursorState FreeCursor{.Lock = CursorLock::None, .Visible = true};
inline constexpr CursorState LockedCursor{.Lock = CursorLock::Locked, .Visible = false};

}  // namespace quarne::engine

template <>
inline constexpr int quarne::base::EnumLimit<quarne::engine::Key> = quarne::engine::KeyCount;
