/*
 * Fits shaped glyphs into a rectangle. ShrinkToFit tries falling font sizes, breaking the lines
 * anew for each; the constructor then drops lines that are too many, if the style asks for an
 * ellipsis, and PlaceLine scales what remains and gives each glyph its pen. Until PlaceLine, all
 * widths and heights are at the style's own size and are compared with an enlarged room.
 */
#include "engine/canvas/text/text_layout.hpp"

#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/line_breaking.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

constexpr float DefaultMinShrink = 2.0f / 3;
constexpr float OneLineMinShrink = 0.8f;
constexpr float ShrinkStep = 0.5f;
/// In font sizes: the air above and below a single line, which may stick out of the rectangle.
constexpr float SpareLeading = 0.25f;

bool FitsHeight(const TextLines& text, float height) {
    // At size 20 one line is 23.4 high but passes in a height of 18.4.
    const float spare = text.Lines.size() == 1 ? text.Lines.front().Size * SpareLeading : 0;
    return text.Height() - spare <= height + FitTolerance;
}

bool FitsInto(const TextLines& text, Vec2 room) {
    return text.Width() <= room.x + FitTolerance && FitsHeight(text, room.y);
}

bool IsOneWord(std::span<const ShapedGlyph> glyphs) {
    return std::ranges::none_of(glyphs, [](const ShapedGlyph& glyph) { return glyph.Character <= U' '; });
}

/// The text at one font size. Rather than shrink the glyphs, it grows the room.
struct Attempt {
    TextLines Text;
    Vec2 Room;
    float FontSize;
};

/// A caption that must shrink anyway looks better a little smaller on one line than cramped on two.
std::optional<Attempt> PreferOneLine(std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box,
                                     float minSize) {
    auto text = BreakLines(glyphs, UnlimitedWidth);
    // A box of 90 for a line of 100 gives 0.9, so size 20 becomes 18. A text without width gives
    // infinity or no number, which the negated test below turns away.
    const float shrink = box.x / text.Width();
    if (text.Lines.size() != 1 || !(shrink < 1) || shrink < std::max(OneLineMinShrink, minSize / style.Size) ||
        !FitsInto(text, box / shrink))
        return std::nullopt;
    return Attempt{std::move(text), box / shrink, style.Size * shrink};
}

/// The largest size that fits with whole words; else the largest that fits at all; else the smallest.
Attempt ShrinkToFit(std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box) {
    const float minSize = Clamp(style.MinSize.value_or(style.Size * DefaultMinShrink), ShrinkStep, style.Size);
    std::optional<Attempt> withSplitWord;
    // From 20 with the default minimum this tries 20, 19.5 and so on to 13.5, then 13.33, since
    // the last step is cut to the minimum.
    for (float size = style.Size;; size = std::max(size - ShrinkStep, minSize)) {
        // At size 16 instead of 20, a box of 100 counts as 125, which saves shaping the glyphs
        // again.
        const Vec2 room = box * (style.Size / size);
        Attempt attempt{BreakLines(glyphs, style.Wrap ? room.x : UnlimitedWidth), room, size};
        const bool fits = FitsInto(attempt.Text, room);
        if (fits && !attempt.Text.SplitsWord)
            return size < style.Size ? PreferOneLine(glyphs, style, box, minSize).value_or(attempt) : attempt;
        // Sizes fall, so the first one kept is the largest.
        if (fits && !withSplitWord)
            withSplitWord = attempt;
        if (!(size > minSize))
            return withSplitWord.value_or(attempt);
    }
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
    // The ellipsis takes its face, size and colour from the line's last glyph, so the line must
    // not be empty.
    const auto ellipsis = EllipsisLike(line.back());
    std::vector<ShapedGlyph> kept;
    // The ellipsis is paid for first: with a width of 50, an ellipsis of 10 and glyphs of 12,
    // three are kept. If none fits, the ellipsis stands alone.
    float width = ellipsis.Advance;
    for (const auto& glyph : line) {
        width += glyph.Advance;
        if (width > maxWidth)
            break;
        kept.push_back(glyph);
    }
    // This also removes a line feed, which would otherwise push the ellipsis onto a second line
    // that PlaceLine does not take.
    while (!kept.empty() && kept.back().Character <= U' ')
        kept.pop_back();
    kept.push_back(ellipsis);
    return kept;
}

}  // namespace

TextLayout::TextLayout(std::span<const ShapedGlyph> shaped, const TextStyle& style, Vec2 rectangleSize)
    : box(rectangleSize) {
    auto [text, room, size] = ShrinkToFit(shaped, style, box);
    fontSize = size;
    // Judged before lines are dropped, so that a cut text counts as not fitting.
    fits = FitsInto(text, room) && !(text.SplitsWord && IsOneWord(shaped));

    const bool cuts = style.Overflow == TextOverflow::Ellipsis;
    const auto wholeCount = text.Lines.size();
    // One line is kept even if it is too high.
    while (cuts && text.Lines.size() > 1 && !FitsHeight(text, room.y))
        text.Lines.pop_back();
    lineCount = text.Lines.size();

    const float shrink = fontSize / style.Size;
    const Vec2 alignment = PointOf(style.Align);
    // Heights count up from the bottom edge. A text of 40 in a box of 100 has its top at 40, 70 or
    // 100 for an alignment of 0, 0.5 or 1.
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
    // The line is a view into `shortened`, which must live until the loop is done.
    const auto shown = withEllipsis ? BreakLines(shortened, UnlimitedWidth).Lines.front() : line;

    float x = (box.x - shown.Width * shrink) * alignment;
    // Trailing spaces are placed too, though the width leaves them out; they hang past an aligned
    // edge, and CaretX still finds a pen for them.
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
    // Counts the glyphs whose middle lies left of `x`: with two glyphs of 10 from 0, 14 gives
    // position 1 and 16 gives 2.
    return static_cast<std::size_t>(std::ranges::count_if(
        glyphs, [&](const PlacedGlyph& glyph) { return glyph.Pen.x + glyph.Shape.Advance / 2 < x; }));
}

}  // namespace quarne::engine
