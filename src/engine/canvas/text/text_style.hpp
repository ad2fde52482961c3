#pragma once

#include "engine/canvas/canvas_geometry.hpp"

#include <optional>

namespace quarne::engine {

/// What becomes of a text that does not fit even at its smallest size.
enum class TextOverflow { Ellipsis, Spill };

struct TextStyle {
    /// The height of the font's em square, in canvas units.
    float Size = 16;
    bool Bold = false;
    bool Italic = false;
    engine::Align Align = engine::Align::Left;
    engine::Color Color = White;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Ellipsis;
    /// A text shrinks to fit its rectangle, down to this size: by default two thirds of `Size`.
    std::optional<float> MinSize;
    /// Reads the tags <b>, <i>, <size=12> and <color=#8FA9C2>. Leave it off for what players type.
    bool Rich = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quarne::engine
