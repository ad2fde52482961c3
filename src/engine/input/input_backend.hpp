#pragma once

#include "engine/input/controls.hpp"
#include "engine/scene/math.hpp"

#include <optional>
#include <string>

namespace quarne::engine {

/// What `Input` asks of the window system, where there is one.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    virtual void ApplyCursor(CursorState cursor) = 0;
    /// Turns the input method on beside that screen area, or off.
    virtual void ApplyTextEntry(std::optional<Rect> area) = 0;
    virtual std::string ReadClipboard() = 0;
    virtual void WriteClipboard(const std::string& text) = 0;
};

}  // namespace quarne::engine
