#include "engine/canvas/text/text_layout.hpp"

#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/line_breaking.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

constexpr float DefaultMinShrink = 2.0f / 3;
constexpr float ShrinkStep = 0.5f;
/// In font sizes: the air above the first line and below the last, which may stick out of the rectangle.
constexpr float SpareLeading = 0.25f;

bool FitsHeight(const TextLines& text, float height) {
    return text.Lines.empty() || text.Height() - text.Lines.back().Size * SpareLeading <= height + FitTolerance;
}

bool FitsInto(const TextLines& text, Vec2 room) {
    return text.Width() <= room.x + FitTolerance && FitsHeight(text, room.y);
}

ShapedGlyph EllipsisLike(ShapedGlyph model) {
    model.Character = U'…';
    const auto glyph = model.Face->Find(model.Character);
    model.Index = glyph.Index;
    model.Advance = glyph.Advance * model.Size;
    return model;
}

/// Drops characters from the end until an ellipsis fits behind the rest.
std::vector<ShapedGlyph> EndWithEllipsis(std::span<const ShapedGlyph> line, float maxWidth) {
    const auto ellipsis = EllipsisLike(line.back());
    std::vector<ShapedGlyph> kept;
    float width = ellipsis.Advance;
    for (const auto& glyph : line) {
        width += glyph.Advance;
        if (width > maxWidth)
            break;
        kept.push_back(glyph);
    }
    while (!kept.empty() && kept.back().Character <= U' ')
        kept.pop_back();
    kept.push_back(ellipsis);
    return kept;
}

}  // namespace

TextLayout::TextLayout(std::span<const ShapedGlyph> shaped, const TextStyle& style, Vec2 rectangleSize)
    : box(rectangleSize), fontSize(style.Size) {
    // Rather than shrink the text, the search grows the room.
    const float minSize = Clamp(style.MinSize.value_or(style.Size * DefaultMinShrink), ShrinkStep, style.Size);
    TextLines text;
    Vec2 room;
    for (;; fontSize = std::max(fontSize - ShrinkStep, minSize)) {
        room = box * (style.Size / fontSize);
        text = BreakLines(shaped, style.Wrap ? room.x : UnlimitedWidth);
        fits = FitsInto(text, room);
        if ((fits && !text.SplitsWord) || !(fontSize > minSize))
            break;
    }

    const bool cuts = style.Overflow == TextOverflow::Ellipsis;
    const auto wholeCount = text.Lines.size();
    while (cuts && text.Lines.size() > 1 && !FitsHeight(text, room.y))
        text.Lines.pop_back();
    lineCount = text.Lines.size();

    const float shrink = fontSize / style.Size;
    const Vec2 alignment = PointOf(style.Align);
    float top = Lerp(text.Height() * shrink, box.y, alignment.y);
    for (const auto& line : text.Lines) {
        const bool cutShort =
            line.Width > room.x + FitTolerance || (&line == &text.Lines.back() && lineCount < wholeCount);
        PlaceLine(line, shrink, top - line.Size * shrink * Font::Ascent, alignment.x, cuts && cutShort);
        top -= line.Size * shrink * Font::LineHeight;
    }
}

void TextLayout::PlaceLine(const TextLine& line, float shrink, float baseline, float alignment, bool withEllipsis) {
    const auto shortened = withEllipsis ? EndWithEllipsis(line.Glyphs, box.x / shrink) : std::vector<ShapedGlyph>();
    const auto shown = withEllipsis ? BreakLines(shortened, UnlimitedWidth).Lines.front() : line;

    float x = (box.x - shown.Width * shrink) * alignment;
    for (auto glyph : shown.Glyphs) {
        glyph.Size *= shrink;
        glyph.Advance *= shrink;
        glyphs.push_back({glyph, {x, baseline}});
        x += glyph.Advance;
    }
}

float TextLayout::CaretX(std::size_t position) const {
    if (position < glyphs.size())
        return glyphs[position].Pen.x;
    return glyphs.empty() ? 0 : glyphs.back().Pen.x + glyphs.back().Shape.Advance;
}

std::size_t TextLayout::PositionNearest(float x) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        glyphs, [&](const PlacedGlyph& glyph) { return glyph.Pen.x + glyph.Shape.Advance / 2 < x; }));
}

}  // namespace quarne::engine
