#pragma once

#include "base/signal.hpp"
#include "engine/input/button_states.hpp"
#include "engine/input/input_events.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace quarne::engine {

class Engine;
class InputBackend;

/// One finger as of this frame. It is listed for the last time in the frame in which it ends.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0};

    bool HasEnded() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// Service: the state of keyboard, mouse, gamepad and touch screen in this frame, and the events that led to it.
///
/// Pushed events take effect together at `FramePhase::Input`. A button that went down and up within one frame counts
/// as both pressed and released, so a slow frame loses nothing. It needs no window: tests push the events themselves.
class Input {
public:
    explicit Input(Engine& engine);

    void Push(InputEvent event) { queued.push_back(std::move(event)); }

    /// This frame's events in order. Lost focus and a lost gamepad show as releases of all that was held.
    std::span<const InputEvent> Events() const { return events; }

    bool IsHeld(Key key) const { return keys.IsHeld(key); }
    bool WasPressed(Key key) const { return keys.WasPressed(key); }
    bool WasReleased(Key key) const { return keys.WasReleased(key); }
    KeyModifiers Modifiers() const;

    bool IsHeld(MouseButton button) const { return mouseButtons.IsHeld(button); }
    bool WasPressed(MouseButton button) const { return mouseButtons.WasPressed(button); }
    bool WasReleased(MouseButton button) const { return mouseButtons.WasReleased(button); }
    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return mouseDelta; }
    Vec2 Scroll() const { return scroll; }

    bool HasGamepad() const { return hasGamepad; }
    bool IsHeld(GamepadButton button) const { return gamepadButtons.IsHeld(button); }
    bool WasPressed(GamepadButton button) const { return gamepadButtons.WasPressed(button); }
    bool WasReleased(GamepadButton button) const { return gamepadButtons.WasReleased(button); }
    /// After the dead zone, and at most 1 long.
    Vec2 Stick(GamepadStick stick) const { return sticks.at(static_cast<std::size_t>(stick)); }

    std::span<const Touch> Touches() const { return touches; }

    /// Hides this frame's press from everyone who asks later. In `Events` it becomes a press of `Key::None`.
    void Consume(Key key);
    /// The same; in `Events` the press becomes a release.
    void Consume(GamepadButton button);

    const std::string& TypedText() const { return typedText; }
    /// For a text field that has the focus: text is typed, and an input method opens beside that screen area.
    void BeginTextEntry(Rect area) { SetTextEntry(area); }
    void EndTextEntry() { SetTextEntry(std::nullopt); }
    bool IsEnteringText() const { return textEntryArea.has_value(); }

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    CursorState Cursor() const { return cursor; }
    bool IsCursorLocked() const { return cursor.Lock == CursorLock::Locked; }
    void SetCursor(CursorState state);

    /// The backend must detach itself, by passing null, before it goes.
    void SetBackend(InputBackend* value);

    /// The frame's state is ready and nobody has seen it yet: the moment for whoever must `Consume` first.
    base::Signal<> Refreshed;
    base::Signal<bool> FocusChanged;

private:
    void Refresh();
    void ForgetLastFrame();
    void SetTextEntry(std::optional<Rect> area);
    void ReleaseGamepad();
    void ReleaseEverything();

    void Apply(KeyEvent event);
    void Apply(const TextEvent& event);
    void Apply(const CompositionEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const ScrollEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const GamepadPresenceEvent& event);
    void Apply(const GamepadButtonEvent& event);
    void Apply(const GamepadStickEvent& event);
    void Apply(const FocusEvent& event);

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;

    ButtonStates<Key, KeyCount> keys;
    ButtonStates<MouseButton, MouseButtonCount> mouseButtons;
    ButtonStates<GamepadButton, GamepadButtonCount> gamepadButtons;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    Vec2 scroll{0};
    std::array<Vec2, 2> sticks{Vec2(0), Vec2(0)};
    std::vector<Touch> touches;
    std::string typedText;
    bool hasGamepad = false;
    bool hasFocus = true;

    CursorState cursor;
    std::optional<Rect> textEntryArea;
    /// Stands in for the system's clipboard where there is no backend.
    std::string ownClipboard;
    InputBackend* backend = nullptr;
    base::Subscription frames;
};

}  // namespace quarne::engine
