/*
 * Checks the editing of text in a field: keys, clipboard, pointer, limits, passwords, composed
 * input, submitting and scrolling. The simulated user types and clicks, and the tests compare the
 * text, the selection and what is shown. The field is 200 wide and starts at x = 100, with its
 * text 14 further in, which explains the coordinates used here.
 */
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/widgets/text_field.hpp"

namespace quarne::engine {
namespace {

class CanvasTextField : public CanvasFixture {
protected:
    TextField& field = AddWidget<TextField>("Field", {{100, 100}, {200, 40}});
    Input& input = engine.Service<Input>();
};

TEST_F(CanvasTextField, KeysMoveSelectEraseAndUseTheClipboard) {
    ui.Fill(field, "привет мир");
    // Selects the last word, which is then cut, and the next key removes the space. At the start
    // of the text Backspace does nothing, while Delete takes one letter. Pasting the word there
    // leaves the caret at 3, counted in letters and not in bytes.
    ui.Press(Key::LeftArrow, {.Shift = true, .Ctrl = true});
    ui.Press(Key::X, {.Ctrl = true});
    ui.Press(Key::Backspace);
    ui.Press(Key::Home);
    ui.Press(Key::Backspace);
    ui.Press(Key::Delete);
    ui.Press(Key::V, {.Ctrl = true});
    EXPECT_EQ(field.GetText(), "мирривет");
    EXPECT_EQ(field.Editor().Caret(), 3u);
}

TEST_F(CanvasTextField, ThePointerPlacesTheCaretAndSelects) {
    field.SetText("one two three");
    ui.DragBetween({114, 120}, {142, 120});
    EXPECT_EQ(field.Editor().SelectedText(), "one");
    // A press marked as the second click selects the whole word under it.
    tests::Send(engine, {MouseButtonEvent{.Position{160, 120}, .Clicks = 2}});
    EXPECT_EQ(field.Editor().SelectedText(), "two");
}

TEST_F(CanvasTextField, LimitCountsUtf16AndPastedLineBreaksAreDropped) {
    std::vector<std::string> changes;
    field.WhenChanged([&](const std::string& text) { changes.push_back(text); });
    field.SetCharacterLimit(4);
    field.SetTextSilently("я");
    // Without the line break this is a, b and an emoji of two UTF-16 units. Only three units are
    // free, so the emoji is left out whole.
    input.SetClipboard("a\r\nb😀");
    ui.Click(field);
    ui.Press(Key::V, {.Ctrl = true});
    ui.Type("cd");
    // The field is full after c, so this changes nothing and the handler is not called.
    ui.Type("e");
    EXPECT_THAT(changes, testing::ElementsAre("яab", "яabc"));
}

TEST_F(CanvasTextField, APasswordIsNeitherShownNorCopied) {
    field.SetPassword(true);
    ui.Fill(field, "тайна");
    ui.Press(Key::A, {.Ctrl = true});
    // Cutting must neither fill the clipboard nor remove the text, which is still there and
    // selected at the end.
    ui.Press(Key::X, {.Ctrl = true});
    EXPECT_EQ(input.Clipboard(), "");
    EXPECT_THAT(ui.ShownTexts(), testing::ElementsAre("•••••"));

    field.SetPassword(false);
    EXPECT_TRUE(ui.Shows("тайна"));
    EXPECT_EQ(field.Editor().SelectedText(), "тайна");
}

TEST_F(CanvasTextField, ComposedTextIsShownButCountsOnlyWhenFinished) {
    ui.Fill(field, "caf");
    tests::Send(engine, {CompositionEvent{"´"}});
    // While text is being composed this key must not erase the finished f.
    ui.Press(Key::Backspace);
    EXPECT_EQ(field.ShownText().GetText(), "caf´");
    EXPECT_EQ(field.GetText(), "caf");
    ui.Type("é");
    EXPECT_EQ(field.ShownText().GetText(), "café");
}

TEST_F(CanvasTextField, OneEnterSubmitsOneFieldAndTextEntryFollowsTheFocus) {
    auto& next = AddWidget<TextField>("Next", {{100, 40}, {200, 40}});
    int submitted = 0;
    // The focus moves while Enter is still being handled, and the same press must not submit the
    // second field too. Had Space submitted the first field, Enter would have reached the second
    // and the count would be 1.
    field.WhenSubmitted([&](const std::string&) { next.Select(); });
    next.WhenSubmitted([&](const std::string&) { ++submitted; });
    ui.Click(field);
    ui.Press(Key::Space);
    ui.Press(Key::Enter);
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(input.IsEnteringText());
    ui.Press(Key::NumpadEnter);
    EXPECT_EQ(submitted, 1);

    // A field that is switched off loses the focus, and text entry ends with it.
    next.SetInteractable(false);
    ui.Type("lost");
    EXPECT_EQ(next.GetText(), "");
    EXPECT_FALSE(input.IsEnteringText());
}

TEST_F(CanvasTextField, ALongTextScrollsToKeepTheCaretInside) {
    ui.Fill(field, std::string(80, 'w'));
    // The caret stops at the right edge of the text area, 300 - 14 = 286, and Home brings it back
    // to 100 + 14 = 114.
    EXPECT_NEAR(RectOf(ui.Find("Caret")).ScreenBounds().Max().x, 286, 0.1);
    ui.Press(Key::Home);
    EXPECT_NEAR(RectOf(ui.Find("Caret")).ScreenBounds().Position.x, 114, 0.1);
}

}  // namespace
}  // namespace quarne::engine
