#pragma once

#include "engine/canvas/text/text_shaping.hpp"

#include <span>

namespace quarne::engine {

struct TextLine;

struct PlacedGlyph {
    /// At the size at which it is shown.
    ShapedGlyph Shape;
    /// On the baseline, from the rectangle's bottom left corner.
    Vec2 Pen{0};
};

/// A text set into a rectangle: wrapped, shrunk until it fits, cut if it still does not, and aligned.
class TextLayout {
public:
    TextLayout(std::span<const ShapedGlyph> shaped, const TextStyle& style, Vec2 rectangleSize);

    Vec2 BoxSize() const { return box; }
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    std::size_t LineCount() const { return lineCount; }
    /// The style's size after shrinking.
    float FontSize() const { return fontSize; }
    /// False when the text was cut short, spills over the rectangle, or is one word that had to be split.
    bool Fits() const { return fits; }

    // For a single line: the places between characters, from the rectangle's left edge.
    float CaretX(std::size_t position) const;
    std::size_t PositionNearest(float x) const;

private:
    void PlaceLine(const TextLine& line, float shrink, float baseline, float alignment, bool withEllipsis);

    Vec2 box;
    std::vector<PlacedGlyph> glyphs;
    std::size_t lineCount = 0;
    float fontSize = 0;
    bool fits = true;
};

}  // namespace quarne::engine
