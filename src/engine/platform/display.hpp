#pragma once

#include "engine/scene/math.hpp"

#include <vector>

namespace quarne::engine {

class Engine;

enum class DisplayMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// Service: how frames reach the monitor. Without a window it only remembers, and sizes the `Screen`.
class Display {
public:
    explicit Display(Engine& owner) : engine(owner) {}

    DisplayMode Mode() const { return mode; }
    bool IsFullScreen() const { return mode <= DisplayMode::FullScreenWindow; }
    /// What the monitor offers, smallest first and each once.
    std::vector<Int2> Resolutions() const;
    Int2 DesktopResolution() const;

    /// A mode that cannot be set gives a window and a warning.
    void SetResolution(Int2 size, DisplayMode wanted);
    void SetMode(DisplayMode wanted);

    /// 0 is off.
    int VSyncCount = 1;
    /// Frames a second. -1 is the monitor's rate.
    int TargetFrameRate = -1;

private:
    Engine& engine;
    DisplayMode mode = DisplayMode::Windowed;
};

}  // namespace quarne::engine
