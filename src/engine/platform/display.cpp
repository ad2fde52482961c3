/*
 * Applies a wanted size and mode to the window, or only to the Screen when there is no window to
 * see. The queries follow the same split: they ask the window, or else give the Screen's size as
 * the sole resolution.
 */
#include "engine/platform/display.hpp"

#include "base/enum_names.hpp"
#include "base/log.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/screen.hpp"

namespace quarne::engine {
namespace {

// An off-screen window counts as no window here.
Window* VisibleWindow(const Engine& engine) {
    auto* window = engine.FindService<Window>();
    return window && !window->IsOffScreen() ? window : nullptr;
}

}  // namespace

std::vector<Int2> Display::Resolutions() const {
    const auto* window = VisibleWindow(engine);
    return window ? window->Resolutions() : std::vector{DesktopResolution()};
}

Int2 Display::DesktopResolution() const {
    const auto* window = VisibleWindow(engine);
    return window ? window->DesktopResolution() : engine.Service<Screen>().Size;
}

void Display::SetResolution(Int2 size, DisplayMode wanted) {
    constexpr int LargestSide = 8192;
    // Each side is limited by itself, so 0x10000 becomes 1x8192.
    size = glm::clamp(size, 1, LargestSide);
    mode = wanted;
    auto* window = VisibleWindow(engine);
    if (!window) {
        engine.Service<Screen>().Size = size;
        return;
    }
    // The phone client's window stands for the whole screen of a phone, so it keeps its shape.
    if (!engine.IsPhone() && !window->TryApply(size, wanted)) {
        base::LogWarning("The display mode {0} at {1}x{2} cannot be set. A window is used instead.",
                         base::EnumName(wanted), size.x, size.y);
        // The mode was recorded before the attempt, so it is corrected here to keep Mode() and
        // IsFullScreen() in line with the window.
        mode = DisplayMode::Windowed;
        window->TryApply(size, mode);
    }
}

void Display::SetMode(DisplayMode wanted) {
    SetResolution(engine.Service<Screen>().Size, wanted);
}

}  // namespace quarne::engine
