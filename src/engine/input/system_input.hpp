#pragma once

#include "base/signal.hpp"
#include "engine/input/gamepads.hpp"
#include "engine/input/input_backend.hpp"
#include "engine/input/input_events.hpp"

namespace quarne::engine {

class Engine;

/// Connects `Input` to the operating system: turns the `DeviceEvents` into our own, and works the cursor, the input
/// method and the clipboard. On a phone the left mouse button is one finger, so that it can be played at a desk.
class SystemInput final : private InputBackend {
public:
    /// Without a window, positions count as pixels and the cursor is left alone.
    SystemInput(Engine& owner, SDL_Window* nativeWindow);
    ~SystemInput() override;

private:
    void ApplyCursor(CursorState cursor) override;
    void ApplyTextEntry(std::optional<Rect> area) override;
    std::string ReadClipboard() override;
    void WriteClipboard(const std::string& text) override;

    void Handle(const SDL_Event& event);
    void HandleMouseMove(const SDL_MouseMotionEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);

    Vec2 ScreenSize() const;
    /// The system counts in points from the top left corner.
    Vec2 WindowSizeInPoints() const;
    Vec2 ToScreen(int x, int y) const;

    Engine& engine;
    SDL_Window* window;
    Input& input;
    Gamepads gamepads;
    /// The system's ids are arbitrary 64-bit numbers.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    int lastFinger = 0;
    base::Subscription deviceEvents;
};

}  // namespace quarne::engine
