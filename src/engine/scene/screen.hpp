#pragma once

#include "engine/scene/math.hpp"

#include <optional>

namespace quarne::engine {

/// Service: the surface that frames are laid out for. The window keeps it up to date; without one a test sets it.
/// Screen positions are in pixels from the bottom left corner.
struct Screen {
    Int2 Size{1280, 720};
    float Dpi = 96;
    /// What notches and rounded corners leave free, where the device has any.
    std::optional<Rect> Unobscured;

    Rect SafeArea() const { return Unobscured.value_or(Rect{.Size = Size}); }
};

}  // namespace quarne::engine
