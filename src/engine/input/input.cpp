/*
 * Gathers pushed device events and applies them together once per frame, so that the state stays
 * the same for everyone who asks between two refreshes. `Refresh` clears what belonged to the last
 * frame, then sends the queue in order through the `Apply` overloads, which update the state and
 * add the accepted events to `events`. Only then are listeners told. Cursor, text entry and
 * clipboard go the other way, to the backend if one is set.
 */
#include "engine/input/input.hpp"

#include "engine/input/input_backend.hpp"
#include "engine/scene/engine.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

// A stick never rests exactly in the middle, nor reaches its rim in every direction.
constexpr float StickRest = 0.15f;
constexpr float StickRim = 0.95f;

// Stretches the range between rest and rim: a length of 0.55 is halfway from 0.15 to 0.95, so
// (0.55, 0) becomes (0.5, 0). Dividing by the length keeps the direction, and the comparison keeps
// a zero length out of that division.
Vec2 WithoutDeadZone(Vec2 deflection) {
    const float length = glm::length(deflection);
    return length > StickRest ? deflection * (InverseLerp(StickRest, StickRim, length) / length) : Vec2(0);
}

}  // namespace

// `frames` is declared last, so it is set up after the state that `Refresh` uses and destroyed
// before it.
Input::Input(Engine& engine) : frames(engine.On(FramePhase::Input).Subscribe([this] { Refresh(); })) {}

KeyModifiers Input::Modifiers() const {
    return {.Shift = IsHeld(Key::LeftShift) || IsHeld(Key::RightShift),
            .Ctrl = IsHeld(Key::LeftCtrl) || IsHeld(Key::RightCtrl),
            .Alt = IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt)};
}

// Events are blanked rather than erased, because the caller may be walking through them.
void Input::Consume(Key key) {
    keys.ForgetPress(key);
    for (auto& event : events) {
        if (auto* press = std::get_if<KeyEvent>(&event); press && press->Down && press->Code == key)
            press->Code = Key::None;
    }
}

// A release of the same button also matches here, but already has `Down` false and stays as it is.
void Input::Consume(GamepadButton button) {
    gamepadButtons.ForgetPress(button);
    for (auto& event : events) {
        if (auto* press = std::get_if<GamepadButtonEvent>(&event); press && press->Button == button)
            press->Down = false;
    }
}

std::string Input::Clipboard() const {
    return backend ? backend->ReadClipboard() : ownClipboard;
}

void Input::SetClipboard(std::string text) {
    if (backend)
        backend->WriteClipboard(text);
    else
        ownClipboard = std::move(text);
}

void Input::SetCursor(CursorState state) {
    // The new state is stored even without a backend, and `SetBackend` hands it over later.
    if (std::exchange(cursor, state) != state && backend)
        backend->ApplyCursor(cursor);
}

void Input::SetTextEntry(std::optional<Rect> area) {
    if (std::exchange(textEntryArea, area) != area && backend)
        backend->ApplyTextEntry(area);
}

void Input::SetBackend(InputBackend* value) {
    backend = value;
    if (!backend)
        return;
    backend->ApplyCursor(cursor);
    backend->ApplyTextEntry(textEntryArea);
}

void Input::Refresh() {
    const bool hadFocus = hasFocus;
    ForgetLastFrame();
    // Releases made along the way go straight through `Apply` and never into `queued`, which must
    // not grow during this loop.
    for (const auto& event : queued)
        std::visit([this](const auto& specific) { Apply(specific); }, event);
    // Emptied before the signals are raised, so that whatever a listener pushes waits for the next
    // frame.
    queued.clear();

    // Compares the frame's ends only: focus that is lost and regained within one frame raises
    // nothing, though its events are listed.
    if (hasFocus != hadFocus)
        FocusChanged.Raise(hasFocus);
    Refreshed.Raise();
}

void Input::ForgetLastFrame() {
    events.clear();
    keys.BeginFrame();
    mouseButtons.BeginFrame();
    gamepadButtons.BeginFrame();
    mouseDelta = scroll = Vec2(0);
    typedText.clear();

    // Ended touches must go first, because the loop below would make them `Stationary` and so
    // bring them back to life.
    std::erase_if(touches, [](const Touch& touch) { return touch.HasEnded(); });
    for (auto& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vec2(0);
    }
}

void Input::Apply(KeyEvent event) {
    if (event.Code == Key::None)
        return;
    // A repeat leaves the key's state alone and passes only while the key is held, so repeats that
    // follow a release by lost focus are dropped.
    const bool counts = event.Repeat ? keys.IsHeld(event.Code) : keys.Set(event.Code, event.Down);
    event.Modifiers = Modifiers();
    if (counts)
        events.emplace_back(event);
}

void Input::Apply(const TextEvent& event) {
    typedText += event.Text;
    events.emplace_back(event);
}

void Input::Apply(const CompositionEvent& event) {
    events.emplace_back(event);
}

void Input::Apply(const MouseMoveEvent& event) {
    mousePosition = event.Position;
    mouseDelta += event.Delta;
    events.emplace_back(event);
}

void Input::Apply(const MouseButtonEvent& event) {
    mousePosition = event.Position;
    if (mouseButtons.Set(event.Button, event.Down))
        events.emplace_back(event);
}

void Input::Apply(const ScrollEvent& event) {
    scroll += event.Notches;
    events.emplace_back(event);
}

void Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& known) { return known.Finger == event.Finger && !known.HasEnded(); });
    const bool isDown = touch != touches.end();
    // Drops a `Began` for a finger that is already down, and anything else for a finger that is
    // not.
    if (isDown == (event.Phase == TouchPhase::Began))
        return;

    events.emplace_back(event);
    if (!isDown) {
        touches.push_back({.Finger = event.Finger, .Position = event.Position});
        return;
    }
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    // A finger that lands and moves within one frame still reads `Began`, but one that lands and
    // lifts reads `Ended`.
    if (touch->Phase != TouchPhase::Began || event.Phase != TouchPhase::Moved)
        touch->Phase = event.Phase;
}

void Input::Apply(const GamepadPresenceEvent& event) {
    if (!event.Present)
        ReleaseGamepad();
    hasGamepad = event.Present;
    events.emplace_back(event);
}

void Input::Apply(const GamepadButtonEvent& event) {
    if (gamepadButtons.Set(event.Button, event.Down))
        events.emplace_back(event);
}

void Input::Apply(const GamepadStickEvent& event) {
    // Only the state loses the dead zone. The listed event keeps the raw deflection.
    sticks.at(static_cast<std::size_t>(event.Stick)) = WithoutDeadZone(event.Deflection);
    events.emplace_back(event);
}

void Input::Apply(const FocusEvent& event) {
    if (!event.Focused)
        ReleaseEverything();  // The releases will go to whichever window has the focus then.
    hasFocus = event.Focused;
    events.emplace_back(event);
}

// Held buttons get release events, while the sticks return to the middle without one.
void Input::ReleaseGamepad() {
    gamepadButtons.ForEachHeld([this](GamepadButton held) { Apply(GamepadButtonEvent{held, false}); });
    sticks.fill(Vec2(0));
}

void Input::ReleaseEverything() {
    keys.ForEachHeld([this](Key held) { Apply(KeyEvent{.Code = held, .Down = false}); });
    mouseButtons.ForEachHeld([this](MouseButton held) { Apply(MouseButtonEvent{held, false, mousePosition}); });
    // Cancelling changes a touch in place and never adds one, so `touches` can be walked
    // meanwhile. Touches that had already ended are ignored by `Apply`.
    for (const auto& touch : touches)
        Apply(TouchEvent{touch.Finger, TouchPhase::Cancelled, touch.Position});
    ReleaseGamepad();
}

}  // namespace quarne::engine
