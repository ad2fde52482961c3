/*
 * Cuts a run of shaped glyphs into lines. BreakLines repeatedly asks FindLineEnd how many glyphs
 * the next line takes, measures them and goes on with the rest. The lines are views into the
 * caller's glyphs, which must outlive them.
 */
#include "engine/canvas/text/line_breaking.hpp"

#include "engine/canvas/text/font.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

bool IsSpace(const ShapedGlyph& glyph) {
    return glyph.Character == U' ' || glyph.Character == U'\t' || glyph.Character == U'\n' || glyph.Character == U'\r';
}

bool MayWrapAfter(std::span<const ShapedGlyph> glyphs, std::size_t index) {
    // A hyphen after a space is a sign, and stays with its number.
    const bool joinsWords = glyphs[index].Character == U'-' || glyphs[index].Character == U'/';
    return IsSpace(glyphs[index]) || (joinsWords && index > 0 && !IsSpace(glyphs[index - 1]));
}

struct LineEnd {
    std::size_t Length = 0;
    bool SplitsWord = false;
};

// With advances of 10 and a width of 35, "ab cd" overflows at the c and is cut after the space, at
// length 3.
LineEnd FindLineEnd(std::span<const ShapedGlyph> glyphs, float maxWidth) {
    float width = 0;
    std::size_t lastWrap = 0;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        if (glyphs[index].Character == U'\n')
            return {index + 1};
        width += glyphs[index].Advance;
        // The first glyph is taken even if it is too wide, or BreakLines would never advance.
        // Spaces may hang over the edge, as they don't count towards the line's width.
        if (index > 0 && width > maxWidth + FitTolerance && !IsSpace(glyphs[index]))
            return lastWrap > 0 ? LineEnd{lastWrap} : LineEnd{index, true};
        if (MayWrapAfter(glyphs, index))
            lastWrap = index + 1;
    }
    return {glyphs.size()};
}

TextLine MeasureLine(std::span<const ShapedGlyph> glyphs) {
    TextLine line{glyphs};
    float width = 0;
    for (const auto& glyph : glyphs) {
        width += glyph.Advance;
        // Spaces and line feeds count here, which gives a blank line its height.
        line.Size = std::max(line.Size, glyph.Size);
        if (!IsSpace(glyph))
            line.Width = width;
    }
    return line;
}

}  // namespace

float TextLines::Width() const {
    return Lines.empty() ? 0 : std::ranges::max(Lines, {}, &TextLine::Width).Width;
}

float TextLines::Height() const {
    float height = 0;
    for (const auto& line : Lines)
        height += line.Size * Font::LineHeight;
    return height;
}

TextLines BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth) {
    TextLines broken;
    // A line feed at the very end closes its line and opens no further one.
    while (!glyphs.empty()) {
        const auto end = FindLineEnd(glyphs, maxWidth);
        broken.Lines.push_back(MeasureLine(glyphs.first(end.Length)));
        broken.SplitsWord = broken.SplitsWord || end.SplitsWord;
        glyphs = glyphs.subspan(end.Length);
    }
    return broken;
}

}  // namespace quarne::engine
