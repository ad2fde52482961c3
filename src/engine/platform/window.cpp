/*
 * Opens an SDL window with an OpenGL 3.3 core context and ties it to the engine's frame. The
 * constructor brings up video, window and context, adds the services that draw, and subscribes to
 * two phases. In PollDevices the Screen is brought up to date and the waiting events are handed
 * out; in Present the finished frame is shown. Off screen, the Screen is not updated from the
 * window and no buffers are swapped.
 */
#include "engine/platform/window.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "engine/input/device_events.hpp"
#include "engine/input/system_input.hpp"
#include "engine/landscape/terrain_pass.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/render/passes/world_painter.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/screen.hpp"

#include <SDL.h>
#include <algorithm>
#include <epoxy/gl.h>
#include <malloc.h>

namespace quarne::engine {
namespace {

constexpr Int2 SmallestSize{640, 360};
constexpr int UsualRefreshRate = 60;
constexpr float DotsPerInchOfAPoint = 96;

[[noreturn]] void RefuseGl() {
    throw base::IoError(base::Format("OpenGL 3.3 is not available: {0}.", SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    auto* window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                         options.Size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        RefuseGl();
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

/// A software renderer allocates and frees megabytes in every frame. Handing them back to the system each time makes
/// frames two to three times slower.
void KeepFreedMemory() {
    constexpr int Mebibyte = 1 << 20;
    // Up to 64 MiB of free memory may stay at the top of the heap. Blocks below 16 MiB come from
    // that heap and not from mappings of their own, which would go back to the system with every
    // free.
    mallopt(M_TRIM_THRESHOLD, 64 * Mebibyte);
    mallopt(M_MMAP_THRESHOLD, 16 * Mebibyte);
}

SDL_DisplayMode DesktopMode(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

}  // namespace

Window::Video::Video(bool withoutDisplay) {
    if (withoutDisplay)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else  // Left to itself, SDL would fall back to a driver that shows nothing. The environment may still choose.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw base::IoError(base::Format("No display can be opened: {0}.", SDL_GetError()));
    // Asks which driver was really chosen, because the environment can select the off-screen one
    // without the option.
    OffScreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Video has to be initialised before a window can open, and the context needs the window. Graphics
// is added only once the context exists, which SDL also makes current on creation.
Window::Window(Engine& owner, const WindowOptions& options)
    : engine(owner), video(options.OffScreen), window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context)
        RefuseGl();
    // Off screen this size stays, as UpdateScreen then does nothing. Otherwise the drawable size
    // replaces it: a window of 1280x720 points at 2 pixels a point gives 2560x1440.
    engine.Service<Screen>().Size = options.Size;
    UpdateScreen();

    const auto& device = engine.AddService<Graphics>(IsOffScreen()).Device();
    if (device.IsSoftware) {
        KeepFreedMemory();
        engine.Service<Quality>().SetLevel(Quality::Low);
    }
    engine.AddService<WorldPainter>(
        engine, [](Engine& owner, ShaderLibrary& shaders) { return std::make_unique<TerrainPass>(owner, shaders); });
    input = std::make_unique<SystemInput>(engine, IsOffScreen() ? nullptr : Native());

    subscriptions += engine.On(FramePhase::PollDevices).Subscribe([this] { BeginFrame(); });
    subscriptions += engine.On(FramePhase::Present).Subscribe([this] { Present(); });
}

Window::~Window() = default;

// 2560 pixels across 1280 points give 2. If either width is 0 the answer is 1, which also avoids a
// division by zero.
float Window::PixelsPerPoint() const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(Native(), &points, nullptr);
    SDL_GL_GetDrawableSize(Native(), &pixels, nullptr);
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

// 0 means no cap, so the main loop starts the next frame at once. A positive TargetFrameRate comes
// first; 0 and negative values leave the choice to the rules below.
double Window::FrameCap() const {
    if (const int target = engine.Service<Display>().TargetFrameRate; target > 0)
        return target;
    // With vertical sync the buffer swap already waits for the monitor, and a cap would add a
    // second wait. A software device or a minimized window is not left to the swap and gets the
    // monitor's rate instead.
    const bool waitsForMonitor = SDL_GL_GetSwapInterval() > 0 && !engine.FindService<Graphics>()->Device().IsSoftware &&
                                 !(SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED);
    if (waitsForMonitor)
        return 0;
    // SDL reports 0 when the rate is unknown.
    const int refreshRate = DesktopMode(Native()).refresh_rate;
    return refreshRate > 0 ? refreshRate : UsualRefreshRate;
}

std::vector<Int2> Window::Resolutions() const {
    const int monitor = SDL_GetWindowDisplayIndex(Native());
    std::vector<Int2> sizes;
    // Walking backwards puts the smallest first. On failure SDL returns a negative count, so the
    // loop does not run and the list stays empty.
    for (int index = SDL_GetNumDisplayModes(monitor) - 1; index >= 0; --index) {  // SDL lists the largest first.
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(monitor, index, &mode);
        // A monitor lists a size again for each refresh rate and pixel format, hence the search.
        if (const Int2 size(mode.w, mode.h); std::ranges::find(sizes, size) == sizes.end())
            sizes.push_back(size);
    }
    return sizes;
}

Int2 Window::DesktopResolution() const {
    const auto mode = DesktopMode(Native());
    return {mode.w, mode.h};
}

bool Window::TryApply(Int2 size, DisplayMode mode) {
    // Leaves full screen first, so every mode starts from an ordinary window. For the maximized
    // and windowed modes this result is also the one returned.
    bool applied = SDL_SetWindowFullscreen(Native(), 0) == 0;
    if (mode == DisplayMode::ExclusiveFullScreen) {
        const SDL_DisplayMode wanted{.w = size.x, .h = size.y};
        SDL_DisplayMode closest{};
        // SDL returns null when no mode is large enough, and the remaining calls are then skipped.
        applied = SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(Native()), &wanted, &closest) &&
                  SDL_SetWindowDisplayMode(Native(), &closest) == 0 &&
                  SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN) == 0;
    } else if (mode == DisplayMode::FullScreenWindow) {
        applied = SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    } else if (mode == DisplayMode::MaximizedWindow) {
        SDL_MaximizeWindow(Native());
    } else {
        // The size is in pixels but SDL wants points: 2560x1440 at 2 pixels a point becomes
        // 1280x720. Each side is held to the desktop's.
        const Int2 points = glm::min(Int2(Vec2(size) / PixelsPerPoint()), DesktopResolution());
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(Native()));
        // Restored before resizing, so that the size goes to a normal window and not to a
        // maximized one.
        SDL_RestoreWindow(Native());
        SDL_SetWindowSize(Native(), points.x, points.y);
        SDL_SetWindowPosition(Native(), centered, centered);
    }
    // Runs after a failure too, since the window may have changed by then.
    UpdateScreen();
    return applied;
}

void Window::BeginFrame() {
    // OpenGL calls go to the context that is current on the thread, so this one is selected before
    // the frame draws.
    SDL_GL_MakeCurrent(Native(), context.get());
    SDL_PumpEvents();
    // Comes after pumping and before the events are handled, so handlers already see the new size.
    UpdateScreen();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    const auto isWindowEvent = [&](SDL_WindowEventID kind) {
        return event.type == SDL_WINDOWEVENT && event.window.event == kind;
    };
    const bool leaves = event.type == SDL_APP_WILLENTERBACKGROUND || isWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Maximizing counts as returning, because a minimized window can go straight to maximized.
    const bool returns = event.type == SDL_APP_DIDENTERFOREGROUND || isWindowEvent(SDL_WINDOWEVENT_RESTORED) ||
                         isWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);

    // Listeners get each event first, including those that the window acts on below. A pause is
    // raised only when the state changes: if a minimize and a move to the background both arrive,
    // the second finds `paused` already set.
    engine.Service<DeviceEvents>().Received.Raise(event);
    if (event.type == SDL_QUIT)
        engine.Quit();
    else if (event.type == SDL_APP_LOWMEMORY)
        engine.LowMemory.Raise();
    else if ((leaves || returns) && std::exchange(paused, leaves) != leaves)
        engine.PauseChanged.Raise(leaves);
}

void Window::SetIcon(Image icon) {
    constexpr int PixelBytes = sizeof(Pixel);
    // The surface uses the icon's pixels without copying them, so the image must live until the
    // surface is freed; taking it by value ensures that. SDL keeps its own copy for the window.
    auto* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Size.x, icon.Size.y, 8 * PixelBytes,
                                                       icon.Size.x * PixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreen() {
    if (IsOffScreen())
        return;
    auto& screen = engine.Service<Screen>();
    SDL_GL_GetDrawableSize(Native(), &screen.Size.x, &screen.Size.y);
    // 2 pixels a point give 192 dots an inch.
    screen.Dpi = DotsPerInchOfAPoint * PixelsPerPoint();
}

void Window::Present() {
    // There is nothing to swap, so glFinish waits until the frame's commands are done.
    if (IsOffScreen())
        return glFinish();
    // The wish is remembered even if the driver refuses it, so it is not tried again in every
    // frame. FrameCap therefore asks SDL for the interval in force.
    if (const int wanted = engine.Service<Display>().VSyncCount; std::exchange(swapInterval, wanted) != wanted)
        SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(Native());
}

}  // namespace quarne::engine
