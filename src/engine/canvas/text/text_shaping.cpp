/*
 * Turns UTF-8 text into glyphs with a face, size, advance and colour. ShapeText walks the bytes;
 * at each step Markup either consumes a tag and changes its stacks, or one character is decoded
 * and shaped with the values on top of them. What does not parse as a tag stays in the text as
 * ordinary characters.
 */
#include "engine/canvas/text/text_shaping.hpp"

#include "base/text.hpp"
#include "engine/canvas/text/font.hpp"

#include <charconv>

namespace quarne::engine {

namespace {

constexpr float MaxTagSize = 256;
constexpr float SpacesPerTab = 4;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, auto... radix) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, radix...);
    // The number must fill the whole text: "12" passes, while "12px", an empty text or an overflow
    // gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseWhole<float>(text);
    // The bounds also turn away "inf" and "nan", which the parser accepts.
    return size && *size > 0 && *size <= MaxTagSize ? size : std::nullopt;
}

/// RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(std::string_view digits) {
    const auto value = ParseWhole<std::uint32_t>(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8))
        return std::nullopt;
    // Six digits move up to make room for full alpha: FF8000 becomes FF8000FF.
    const std::uint32_t rgba = digits.size() == 6 ? *value << 8 | 0xFF : *value;
    return Color(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

/// One property of a text, with a value for each of its tags that is still open.
template <class Value>
class TagStack {
public:
    explicit TagStack(Value initial) : values{initial} {}

    Value Top() const { return values.back(); }

    template <class Parsed>
    bool Open(const std::optional<Parsed>& value) {
        if (value)
            values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        // The first value comes from the style and is never removed. A closing tag with nothing
        // open is still consumed and has no effect.
        if (values.size() > 1)
            values.pop_back();
        return true;
    }

private:
    std::vector<Value> values;
};

// Each property has its own stack, so tags of different kinds may close in any order.
struct Markup {
    TagStack<bool> Bold;
    TagStack<bool> Italic;
    TagStack<float> Size;
    // No colour means that the text's plain colour applies when it is painted.
    TagStack<std::optional<Color>> Tint{std::nullopt};

    /// Takes what stands between the angle brackets. False when that is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view SizeTag = "size=";
        constexpr std::string_view ColorTag = "color=#";
        if (tag.starts_with(SizeTag))
            return Size.Open(ParseSize(tag.substr(SizeTag.size())));
        if (tag.starts_with(ColorTag))
            return Tint.Open(ParseColor(tag.substr(ColorTag.size())));
        if (tag == "b" || tag == "i")
            return (tag == "b" ? Bold : Italic).Open(std::optional(true));
        if (tag == "/b" || tag == "/i")
            return (tag == "/b" ? Bold : Italic).Close();
        return (tag == "/size" && Size.Close()) || (tag == "/color" && Tint.Close());
    }

    /// Applies the tag at `offset`, if there is one, and moves past it.
    bool Read(std::string_view text, std::size_t& offset) {
        if (text[offset] != '<')
            return false;
        // Another opening bracket before the closing one makes the first an ordinary character. On
        // failure the offset stays put, so the caller shapes the bracket itself.
        const auto end = text.find_first_of("<>", offset + 1);
        if (end == std::string_view::npos || text[end] != '>' || !Apply(text.substr(offset + 1, end - offset - 1)))
            return false;
        offset = end + 1;
        return true;
    }
};

ShapedGlyph Shape(Fonts& fonts, char32_t character, const Markup& markup) {
    auto& face = fonts.Face(markup.Bold.Top(), markup.Italic.Top());
    const bool invisible = base::IsControl(character);
    // Control characters borrow the space's glyph. A tab is four spaces wide and the others have
    // no width, but the character itself is kept, because line breaking looks for it.
    const auto glyph = face.Find(invisible ? U' ' : character);
    const float widths = character == U'\t' ? SpacesPerTab : invisible ? 0 : 1;
    const float size = markup.Size.Top();
    return {character, &face, glyph.Index, size, glyph.Advance * widths * size, markup.Tint.Top()};
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(Fonts& fonts, std::string_view text, const TextStyle& style) {
    Markup markup{TagStack(style.Bold), TagStack(style.Italic), TagStack(style.Size)};
    std::vector<ShapedGlyph> glyphs;
    // The loop has no step of its own: the offset moves past a tag in Read or past a character in
    // decoding.
    for (std::size_t offset = 0; offset < text.size();) {
        if (style.Rich && markup.Read(text, offset))
            continue;
        const auto glyph = Shape(fonts, base::DecodeCharacter(text, offset), markup);
        // Glyph indices mean something within one face, so pairs across faces are not kerned. The
        // correction goes into the earlier advance, where it moves the new glyph: -0.05 at size 20
        // brings it 1 closer.
        if (!glyphs.empty() && glyphs.back().Face == glyph.Face)
            glyphs.back().Advance += glyph.Face->Kerning(glyphs.back().Index, glyph.Index) * glyph.Size;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

}  // namespace quarne::engine
