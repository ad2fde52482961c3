#pragma once

#include "engine/platform/display.hpp"
#include "engine/scene/engine.hpp"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace quarne::engine {

struct Image;
class SystemInput;

struct WindowOptions {
    std::string Title;
    Int2 Size{1280, 720};
    /// Needs no display. Frames are then as large as the `Screen` service says.
    bool OffScreen = false;
};

/// Service: the window and its GL context. Add it before the engine starts; it brings `Graphics` and the drawing of
/// the world with it, and keeps `Screen` up to date.
class Window {
public:
    /// Raises `IoError`, with one clear line, when there is no display or no usable GL.
    Window(Engine& owner, const WindowOptions& options);
    ~Window();

    SDL_Window* Native() const { return window.get(); }
    bool IsOffScreen() const { return video.OffScreen; }
    /// Above 1 on a dense display, where SDL reports positions in points.
    float PixelsPerPoint() const;
    /// How many frames a second the main loop should keep to. 0 leaves the pace to vertical sync.
    double FrameCap() const;

    void SetIcon(Image icon);

    std::vector<Int2> Resolutions() const;
    Int2 DesktopResolution() const;
    /// For `Display`. False when the system refuses.
    bool TryApply(Int2 size, DisplayMode mode);

private:
    /// SDL's video system, for as long as this lives.
    struct Video {
        explicit Video(bool withoutDisplay);
        ~Video();

        bool OffScreen = false;
    };

    void BeginFrame();
    void Handle(const SDL_Event& event);
    void UpdateScreen();
    void Present();

    Engine& engine;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<SystemInput> input;
    std::optional<int> swapInterval;
    bool paused = false;
    base::Subscriptions subscriptions;
};

}  // namespace quarne::engine
