#pragma once

#include "engine/canvas/text/text_shaping.hpp"

#include <limits>
#include <span>

namespace quarne::engine {

inline constexpr float UnlimitedWidth = std::numeric_limits<float>::infinity();
/// In canvas units. A rectangle that was made to measure must hold its text in spite of rounding.
inline constexpr float FitTolerance = 0.05f;

struct TextLine {
    std::span<const ShapedGlyph> Glyphs;
    /// Without trailing spaces.
    float Width = 0;
    /// The largest font size in it.
    float Size = 0;
};

struct TextLines {
    std::vector<TextLine> Lines;
    /// A word was longer than a whole line.
    bool SplitsWord = false;

    float Width() const;
    float Height() const;
};

/// Breaks at line feeds, and wraps after spaces, hyphens and slashes. An empty text has no lines.
TextLines BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth);

}  // namespace quarne::engine
