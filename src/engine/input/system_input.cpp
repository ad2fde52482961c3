/*
 * Translates SDL's events into the engine's own and pushes them to `Input`, where they wait for
 * the next refresh. In return it carries out what `Input` asks for: cursor, text entry and
 * clipboard. SDL measures the window in points from the top left, the engine in pixels from the
 * bottom left, so positions are scaled and flipped on the way in and out. On a phone the left
 * mouse button plays a finger.
 */
#include "engine/input/system_input.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/input/device_events.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scancodes.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/screen.hpp"

#include <SDL.h>

namespace quarne::engine {

namespace {

/// Real fingers count from 1.
constexpr int MouseFinger = 0;

std::optional<MouseButton> MouseButtonOf(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

}  // namespace

SystemInput::SystemInput(Engine& owner, SDL_Window* nativeWindow)
    : engine(owner), window(nativeWindow), input(engine.Service<Input>()), gamepads(input),
      deviceEvents(engine.Service<DeviceEvents>().Received.Subscribe([this](const auto& event) { Handle(event); })) {
    // Otherwise every touch would also arrive as a click, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a window, events are still translated, but `Input` keeps to its own clipboard.
    if (window)
        input.SetBackend(this);
}

SystemInput::~SystemInput() {
    input.SetBackend(nullptr);
}

void SystemInput::ApplyCursor(CursorState cursor) {
    if (engine.IsPhone())
        return;  // The cursor stands in for a finger, which cannot be locked.
    // Both modes are set on each call, so that going from locked to confined, or back, also ends
    // the former one.
    SDL_SetRelativeMouseMode(cursor.Lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(window, cursor.Lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.Visible ? SDL_ENABLE : SDL_DISABLE);
}

void SystemInput::ApplyTextEntry(std::optional<Rect> area) {
    if (!area)
        return SDL_StopTextInput();
    const Vec2 pointsPerPixel = WindowSizeInPoints() / ScreenSize();
    // The input method's rectangle starts at its top left corner. For an area at y 100 and 40
    // high, on a screen of 1080 pixels in a window of 540 points, that is (1080 - 140) * 0.5 =
    // 470.
    const Int2 corner = Vec2(area->Position.x, ScreenSize().y - area->Max().y) * pointsPerPixel;
    const Int2 size = area->Size * pointsPerPixel;
    const SDL_Rect points{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&points);
    // While text input is on, a new area only moves the rectangle.
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

std::string SystemInput::ReadClipboard() {
    // SDL hands over ownership of the text, which must go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? base::ReplaceInvalidUtf8(text.get()) : "";
}

void SystemInput::WriteClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        base::LogWarning("Unable to write to the clipboard: {0}", SDL_GetError());
}

void SystemInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys without a name arrive as `Key::None`, which `Input` drops when it applies them.
        return input.Push(KeyEvent{.Code = KeyAt(event.key.keysym.scancode),
                                   .Down = event.type == SDL_KEYDOWN,
                                   .Repeat = event.key.repeat != 0});
    case SDL_TEXTINPUT: return input.Push(TextEvent{base::ReplaceInvalidUtf8(event.text.text)});
    case SDL_TEXTEDITING: return input.Push(CompositionEvent{base::ReplaceInvalidUtf8(event.edit.text)});
    case SDL_MOUSEMOTION: return HandleMouseMove(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL: return input.Push(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.Push(FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        return;
    default: return gamepads.Handle(event);
    }
}

void SystemInput::HandleMouseMove(const SDL_MouseMotionEvent& event) {
    const Vec2 position = ToScreen(event.x, event.y);
    if (engine.IsPhone())
        input.Push(TouchEvent{MouseFinger, TouchPhase::Moved, position});  // Ignored while the finger is up.
    else
        input.Push(MouseMoveEvent{.Position = position, .Delta = {event.xrel, -event.yrel}});
}

void SystemInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const auto button = MouseButtonOf(event.button);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToScreen(event.x, event.y);
    // The other buttons stay mouse buttons even on a phone, and unknown ones are dropped.
    if (engine.IsPhone() && button == MouseButton::Left)
        input.Push(TouchEvent{MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position});
    else if (button)
        input.Push(MouseButtonEvent{*button, down, position, event.clicks});
}

void SystemInput::HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL tells fingers apart by two ids, `Input` by one number. A known finger keeps its number
    // and the offered one is ignored. Numbers are not reused: if fingers 1 and 2 are down and 1
    // lifts and lands again, it becomes 3.
    const auto [finger, isNew] = fingers.try_emplace({event.touchId, event.fingerId}, lastFinger + 1);
    if (isNew)
        ++lastFinger;
    // SDL gives fractions of the window: (0.25, 0.25) on a screen of 1000 by 800 becomes (250,
    // 600). The entry is still needed here, so it is erased only afterwards.
    input.Push(TouchEvent{finger->second, phase, Vec2(event.x, 1 - event.y) * ScreenSize()});
    if (phase == TouchPhase::Ended)
        fingers.erase(finger);
}

Vec2 SystemInput::ScreenSize() const {
    // At least 1 each way, because sizes are divided by one another when positions are converted.
    return glm::max(engine.Service<Screen>().Size, 1);
}

Vec2 SystemInput::WindowSizeInPoints() const {
    // Without a window the screen's size stands in, which makes the scale 1.
    Int2 size = ScreenSize();
    if (window)
        SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 SystemInput::ToScreen(int x, int y) const {
    const Vec2 points = WindowSizeInPoints();
    // Aims at the middle of the point, so that the result lies inside the screen. With 540 points
    // for 1080 pixels, y 0 becomes (540 - 0.5) * 2 = 1079; without the half it would be 1080, the
    // very edge.
    const Vec2 middleOfPoint = Vec2(x, y) + 0.5f;
    return Vec2(middleOfPoint.x, points.y - middleOfPoint.y) * (ScreenSize() / points);
}

}  // namespace quarne::engine
