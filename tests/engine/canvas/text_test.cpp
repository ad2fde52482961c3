/*
 * Checks how canvas text is laid out in its rectangle: wrapping, shrinking, cutting, alignment,
 * kerning and rich-text tags. The tests add a Text below the fixture's root, then read the glyphs
 * of its layout, mostly flattened to one string by AsShown. The last test asks the UI driver
 * instead which texts it finds hard to read, changing one text step by step.
 */
#include "base/text.hpp"
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/text/text_layout.hpp"

namespace quarne::engine {
namespace {

class CanvasText : public CanvasFixture {
protected:
    Text& AddText(std::string content, Vec2 size, const TextStyle& style = {}) {
        auto& text = root.AddChild<Text>("Text", std::move(content), style);
        text.GetRect().SetSize(size);
        return text;
    }
};

/// With a bar between lines.
std::string AsShown(Text& text) {
    std::string shown;
    const auto glyphs = text.Layout().Glyphs();
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        // A change of pen height marks a new line. A newline has a glyph of its own, so "a\n\nb"
        // comes out as "a\n|\n|b". The first glyph has no predecessor to compare with.
        if (index > 0 && glyphs[index].Pen.y != glyphs[index - 1].Pen.y)
            shown += '|';
        base::AppendCharacter(shown, glyphs[index].Shape.Character);
    }
    return shown;
}

TEST_F(CanvasText, WrapsThenShrinksThenCuts) {
    const struct {
        std::string Content;
        Vec2 Size;
        TextStyle Style;
        std::string Shown;
        // Whether the layout went below the default size of 16. The cases with MinSize 16 leave no
        // room to shrink, so they must cut with an ellipsis or spill over the edge.
        bool Shrinks;
    } cases[] = {
        {"один два три", {75, 60}, {}, "один два |три", false},
        {"a\n\nb", {75, 60}, {}, "a\n|\n|b", false},
        {"сдвиг на -12345", {85, 60}, {}, "сдвиг на |-12345", false},
        {"Зарегистрироваться", {130, 60}, {}, "Зарегистрироваться", true},
        {"один два три", {90, 36}, {}, "один два три", true},
        {"один два три", {90, 20}, {}, "один два три", true},
        {"один два три", {75, 20}, {.MinSize = 16}, "один дв…", false},
        {"один два три", {75, 60}, {.Wrap = false, .MinSize = 16}, "один дв…", false},
        {"один два три", {75, 20}, {.Overflow = TextOverflow::Spill, .MinSize = 16}, "один два |три", false},
        {"0123456789", {50, 60}, {}, "01234|56789", false},
        {"Title", {100, 15}, {}, "Title", false},
        {"\xFF", {0, 0}, {}, "…", true},
    };
    for (const auto& sample : cases) {
        auto& text = AddText(sample.Content, sample.Size, sample.Style);
        EXPECT_EQ(AsShown(text), sample.Shown);
        EXPECT_EQ(text.Layout().FontSize() < 16, sample.Shrinks) << sample.Shown;
    }
}

TEST_F(CanvasText, AlignsAndKerns) {
    auto& text = AddText("AV", {200, 100}, {.Size = 40, .Align = Align::BottomRight});
    // The caret after both letters stands at the right edge of the 200 wide box.
    EXPECT_NEAR(text.Layout().CaretX(2), 200, 0.01);
    EXPECT_NEAR(text.Layout().Glyphs()[0].Pen.y, 40 * (Font::LineHeight - Font::Ascent), 0.01);
    // Advances in the face are per unit of font size, hence the factor 40. Kerning must pull the V
    // in by more than one unit.
    EXPECT_LT(text.Layout().Glyphs()[0].Shape.Advance, 40 * engine.Service<Fonts>().Face(false).Find('A').Advance - 1);
}

TEST_F(CanvasText, TagsStyleOnlyRichTextAndBrokenOnesStayVisible) {
    auto& text = AddText("a<b>b</b><size=12><color=#FF000080>c</color></size>d", {500, 50}, {.Rich = true});
    ASSERT_EQ(AsShown(text), "abcd");
    const auto glyphs = text.Layout().Glyphs();
    EXPECT_EQ(glyphs[1].Shape.Face, &engine.Service<Fonts>().Face(true));
    EXPECT_EQ(glyphs[2].Shape.Size, 12);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(glyphs[2].Shape.Color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(glyphs[3].Shape.Size, 16);
    EXPECT_EQ(glyphs[3].Shape.Color, std::nullopt);

    // The text is still rich here, so these stay visible because the tags are unknown, out of
    // range or incomplete.
    for (const auto* broken : {"tp <x> <z>", "<size=1e9>", "<size=nan>", "<color=#12>", "1 < 2 <"}) {
        text.SetText(broken);
        EXPECT_EQ(AsShown(text), broken);
    }
    EXPECT_EQ(AsShown(AddText("<b>Name", {500, 50})), "<b>Name");
}

TEST_F(CanvasText, TheDriverFindsTextThatIsCutOrOffTheScreen) {
    auto& text = AddText("Длинная подпись кнопки", {300, 30});
    EXPECT_THAT(ui.TextProblems(), testing::IsEmpty());
    text.GetRect().SetPosition({700, 0});
    EXPECT_THAT(ui.TextProblems(), testing::ElementsAre(testing::HasSubstr("is clipped")));
    text.GetRect().Place(Align::Center, {}, {40, 14});
    EXPECT_THAT(ui.TextProblems(), testing::ElementsAre(testing::HasSubstr("is too small")));
    // A height of 100 leaves room for several lines, so the width of 40 alone makes this single
    // word a problem.
    text.SetText("Недоступно");
    text.GetRect().SetSize({40, 100});
    EXPECT_THAT(ui.TextProblems(), testing::SizeIs(1)) << "A caption that is split in mid-word does not fit.";
}

}  // namespace
}  // namespace quarne::engine
