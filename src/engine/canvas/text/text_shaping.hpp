#pragma once

#include "engine/canvas/text/text_style.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarne::engine {

class Font;
class Fonts;

/// One character with its look. Measures are in canvas units.
struct ShapedGlyph {
    char32_t Character = 0;
    Font* Face = nullptr;
    std::uint32_t Index = 0;
    float Size = 0;
    /// Includes the kerning towards the next one.
    float Advance = 0;
    /// From a tag; otherwise the text's own.
    std::optional<engine::Color> Color;
};

/// One glyph for each character. In rich text, tags style what they enclose; what is no valid tag stays as text.
std::vector<ShapedGlyph> ShapeText(Fonts& fonts, std::string_view text, const TextStyle& style);

}  // namespace quarne::engine
