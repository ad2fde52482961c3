/*
 * Drives the canvas widgets with simulated pointer, keyboard and gamepad input, and checks what
 * they show, report and select. Widgets are placed by explicit rectangles with y growing upwards,
 * so the expected positions can be worked out by hand. The scrolling tests share a fixture with
 * ten rows in a view that shows two. Time is stepped where a tint or a glide has to settle before
 * it is checked.
 */
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/scrollbar.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "engine/canvas/widgets/toggle.hpp"

namespace quarne::engine {
namespace {

using testing::ElementsAre;
using CanvasWidgets = CanvasFixture;

TEST_F(CanvasWidgets, ButtonShowsItsStateAndIgnoresClicksWhileLocked) {
    int clicks = 0;
    auto& button = AddWidget<Button>("Button", {{100, 100}, {100, 40}}, [&] { ++clicks; });
    const auto& image = *button.Object().Get<Graphic>();
    ui.Click(button);
    // Gives the tint time to reach its final value.
    engine.StepFor(0.2);
    EXPECT_EQ(image.Tint(), button.Tints().Highlighted);

    // The drag starts on the button and ends outside it, so it must not count. Neither may the
    // right button, nor a click or Enter on the locked button: the count stays at the one click
    // above.
    ui.DragBetween({150, 120}, {500, 500});
    ui.Click(button, MouseButton::Right);
    button.SetInteractable(false);
    ui.Click(button);
    ui.Press(Key::Enter);
    engine.StepFor(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), button.Tints().Disabled);
}

TEST_F(CanvasWidgets, ArrowsAndGamepadSkipLockedAndCoveredWidgets) {
    auto& covered = AddWidget<Button>("Covered", {{0, 400}, {100, 40}});
    // Added after the first button and before the others, so it covers that one alone.
    AddBox("Shade", {{0, 0}, {1280, 720}});
    auto& top = AddWidget<Button>("Top", {{0, 300}, {100, 40}});
    AddWidget<Button>("Locked", {{0, 200}, {100, 40}}).SetInteractable(false);
    auto& aside = AddWidget<Button>("Aside", {{300, 240}, {100, 40}});
    auto& toggle = AddWidget<Toggle>("Toggle", {{0, 100}, {100, 40}});

    top.Select();
    ui.Press(Key::UpArrow);
    EXPECT_FALSE(covered.IsSelected());
    EXPECT_TRUE(top.Object().Get<Graphic>()->HasFocusRing());
    // Down from Top passes over the locked button at 200 and lands on the toggle at 100, which
    // South then switches on.
    ui.Press(GamepadButton::DpadDown);
    ui.Press(GamepadButton::South);
    EXPECT_TRUE(toggle.IsOn());

    // Only Left is given, so Up finds no target and the selection stays on the toggle. Left then
    // leads to the named widget.
    toggle.SetNavigation({.Mode = NavigationMode::Explicit, .Left = aside});
    ui.Press(Key::UpArrow);
    ui.Press(Key::LeftArrow);
    EXPECT_TRUE(aside.IsSelected());
    ui.ClickAt({900, 600});
    EXPECT_EQ(engine.Service<Focus>().Selected(), nullptr);
}

TEST_F(CanvasWidgets, SliderReportsEachChangeOnce) {
    auto& slider = AddWidget<Slider>("Slider", {{91, 100}, {218, 40}});
    std::vector<float> changes;
    slider.WhenChanged([&](float value) { changes.push_back(value); });
    slider.SetRange(10, 20);
    slider.SetWholeNumbers(true);

    // The handle is 18 wide, so its centre travels from 100 to 300. A click at 203 gives 10 + 10 *
    // 103 / 200 = 15.15, rounded to 15.
    ui.ClickAt({203, 120});
    ui.Press(Key::RightArrow);
    // At 220 the value is 16 already, so grabbing there reports nothing; the far end is held to
    // 20. SetValue(99) also ends at 20 and adds no report.
    ui.DragBetween({220, 120}, {1000, 600});
    slider.SetValue(99);
    slider.SetValueSilently(12);
    EXPECT_THAT(changes, ElementsAre(15, 16, 20));
    // The value 12 is a fifth of the way, so the centre is at 140 and the left edge at 131,
    // although the change was silent.
    EXPECT_TRUE(IsAt(slider.HandleImage().GetRect(), {{131, 105}, {18, 30}}));
}

TEST_F(CanvasWidgets, DropdownOpensOnTheScreenAndClosesByChoiceEscapeOrAClickOutside) {
    auto& dropdown = AddWidget<Dropdown>("Dropdown", {{100, 20}, {200, 40}});
    std::vector<int> changes;
    dropdown.WhenChanged([&](int index) { changes.push_back(index); });
    dropdown.SetOptions({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});

    ui.Choose(dropdown, 9);
    ui.Press(Key::Enter);
    ASSERT_TRUE(dropdown.List());
    // The dropdown is near the bottom of the screen, so the list opens above it: 20 + 40 and a gap
    // of 4 make 64.
    EXPECT_TRUE(IsAt(*dropdown.List(), {{100, 64}, {200, 260}}));
    ui.Press(Key::UpArrow);
    ui.Press(Key::Enter);
    EXPECT_EQ(dropdown.Caption().GetText(), "8");

    ui.Click(dropdown);
    ui.Press(Key::Escape);
    // The dropdown consumes the key, so that closing the list does not also trigger something else
    // bound to Escape.
    EXPECT_FALSE(engine.Service<Input>().WasPressed(Key::Escape));
    ui.Click(dropdown);
    ui.ClickAt({900, 600});
    EXPECT_FALSE(dropdown.List());

    // The value was 8, beyond the new options, so it falls back to the last one without a report.
    dropdown.SetOptions({"a", "b"});
    EXPECT_EQ(dropdown.Caption().GetText(), "b");
    EXPECT_THAT(changes, ElementsAre(9, 8));
    ui.Click(dropdown);
    // The list is open at this moment; it and its blocker must go away together with their owner.
    dropdown.Object().Destroy();
    EXPECT_FALSE(ui.IsShown("Blocker") || ui.IsShown("Dropdown List"));
}

class CanvasScrolling : public CanvasFixture {
protected:
    CanvasScrolling() {
        bar.GetRect().Span({1, 0}, {1, 1}, {-16, 0});
        view.SetContent(column.GetRect());
        // The bar is 16 wide and 4 is the gap, which together make the 20 that the viewport leaves
        // free.
        view.SetScrollbar(bar, 4);
        for (int row = 0; row < 10; ++row) {
            auto& item = column.Object().AddChild<CanvasImage>("Row");
            item.GetRect().Request({.Height = 100});
            item.Object().Add<Button>([this] { ++clicks; });
        }
        // Lets the first layout happen before a test reads positions or counts layouts.
        engine.StepFrame();
    }

    // Zero at the top and growing as the view moves down. Rows of 1000 in a view of 200 end at
    // 800.
    float Offset() const { return column.GetRect().Position().y; }

    int clicks = 0;
    // Each member is built from the one it hangs on, so view, viewport and column must stay
    // declared in this order, and all of them are ready before the constructor's body runs.
    ScrollView& view = AddWidget<ScrollView>("View", {{0, 200}, {300, 200}}, ScrollStyle{.Sensitivity = 40});
    CanvasRect& viewport = view.Object().AddChild<CanvasRect>("Viewport").Stretch({.Right = 20});
    VerticalLayout& column = viewport.Object().AddChild<VerticalLayout>("Content", StackStyle{.ExpandWidth = true});
    Scrollbar& bar = view.Object().AddChild<Scrollbar>("Bar");
};

TEST_F(CanvasScrolling, WheelBarAndKeysScrollWithinTheEndsWithoutALayout) {
    const auto layouts = canvas.LayoutCount();
    // Already at the top, so this must do nothing. Otherwise the two steps back at 40 each would
    // not end at 80.
    ui.Scroll(view, 3);
    ui.Scroll(view, -2);
    EXPECT_EQ(Offset(), 80);
    ui.DragBetween(ui.PointOn(bar.HandleImage()), {292, 0});
    EXPECT_EQ(Offset(), 800);
    EXPECT_TRUE(IsAt(bar.HandleImage().GetRect(), {{284, 200}, {16, 40}}));

    // At offset 800 this point is 50 below the view's top edge, on the ninth row. Up selects the
    // eighth, which starts at 700 and has to be scrolled into view.
    ui.ClickAt({100, 350});
    ui.Press(Key::UpArrow);
    EXPECT_NEAR(Offset(), 700, 5);
    EXPECT_EQ(canvas.LayoutCount(), layouts);
}

TEST_F(CanvasScrolling, AFlingFromAButtonGlidesOnAndDoesNotClickIt) {
    ui.DragBetween({100, 220}, {100, 260});
    const float released = Offset();
    // Long enough for the glide to die out, so the extra frame afterwards must not move the
    // content.
    engine.StepFor(5);
    const float atRest = Offset();
    engine.StepFrame();
    EXPECT_GT(atRest, released + 50);
    EXPECT_EQ(Offset(), atRest);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasScrolling, ContentThatFitsSnapsBackAndTakesTheBarsRoom) {
    view.SetNormalizedPosition(0);
    column.Object().DestroyChildren();
    EXPECT_TRUE(IsAt(viewport, {{0, 200}, {300, 200}}));
    EXPECT_EQ(Offset(), 0);
    EXPECT_FALSE(ui.IsShown("Bar"));

    // Content of 500 exceeds the view's 200 again, so the bar returns and the viewport gives back
    // its 20.
    column.Object().AddChild<CanvasRect>("Tall").Request({.Height = 500});
    EXPECT_TRUE(IsAt(viewport, {{0, 200}, {280, 200}}));
    EXPECT_TRUE(ui.IsShown("Bar"));
}

}  // namespace
}  // namespace quarne::engine
