/*
 * Pins down the behaviour of the single widgets made by the factory and of the keyboard navigation
 * between them. Widgets go into the stage's column, the driver clicks and types like a user, and
 * callbacks write to the diary. Comparing the whole diary at the end also proves that nothing else
 * was reported.
 */
#include "engine/canvas/graphics/sprite.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "ui/widget_stage.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"
#include "ui/widgets/quarne_ui_navigation.hpp"

namespace quarne::ui {

using testing::ElementsAre;
using Widgets = tests::WidgetStage;

TEST_F(Widgets, AButtonRunsOnlyItsLatestActionAndNoneWhileBusy) {
    auto& button = QuarneUiFactory::Button(Column, "Save", "Save", Note("first"));
    Driver.Click(button);
    // Replaces the action instead of adding one, so the next click yields "second" alone.
    button.Configure("Store", Note("second"));
    Driver.Click(button);

    // A blank busy text keeps the caption, while leaving the text out puts the default one there.
    // Ending the busy state does not bring the old caption back.
    button.SetBusy(true, " ");
    Driver.Click(button);
    EXPECT_EQ(Driver.TextOf(button), "Store");
    button.SetBusy(true);
    button.SetBusy(false);
    EXPECT_EQ(Driver.TextOf(button), "Загрузка...");

    button.SetAction(Note("third"));
    Driver.Click(button);
    // Four clicks give three entries, because the one made while busy is ignored.
    EXPECT_THAT(Diary, ElementsAre("first", "second", "third"));
}

TEST_F(Widgets, AnIconButtonKeepsTheCaptionItFindsAndHidesAMissingIcon) {
    auto& object = Column.AddChild("Given");
    const auto& caption = object.AddChild<engine::Text>("Caption", "Go");
    // The component adopts the text that its object already has instead of creating a second one.
    auto& button = object.Add<QuarneIconButton>();
    EXPECT_EQ(&button.Label(), &caption);
    EXPECT_FALSE(button.Icon().IsEnabled());
    button.SetIcon(std::make_shared<engine::Sprite>());
    EXPECT_TRUE(button.Icon().IsEnabled());
    button.SetIcon(nullptr);
    EXPECT_FALSE(button.Icon().IsEnabled());
}

TEST_F(Widgets, ASearchFieldReportsTypingButNotClearing) {
    auto& field = QuarneUiFactory::SearchField(Column, "Search");
    const auto edits = field.Changed.Subscribe([&](const std::string& text) { Diary.push_back(text); });
    EXPECT_FALSE(Driver.IsShown("Clear"));

    field.Focus();
    // The focus needs a frame before typed text reaches the field.
    Engine.StepFrame();
    Driver.Type("м");
    // Clearing empties the field without raising Changed, and so does setting the text from code.
    Driver.Click("Clear");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Driver.IsShown("Clear"));

    // A single space counts as content, so the clear button appears.
    field.SetText(" ");
    EXPECT_TRUE(Driver.IsShown("Clear"));
    EXPECT_THAT(Diary, ElementsAre("м"));
}

TEST_F(Widgets, TabsShowOnePageAndReportOnlyClicks) {
    auto& tabs = QuarneUiFactory::Tabs(Column);
    auto& first = Column.AddChild("First");
    auto& second = Column.AddChild("Second");
    const auto changes = tabs.Changed.Subscribe([&](int index) { Diary.push_back(std::to_string(index)); });

    // The index 5 is clamped to 2, the last of three tabs. That tab has no page, as only two are
    // given, so both pages are hidden.
    tabs.SetTabs({"All", "Weapons and tools", "Food"}, {first, second}, 5);
    EXPECT_EQ(tabs.SelectedIndex, 2);
    EXPECT_FALSE(first.IsActiveSelf() || second.IsActiveSelf());
    EXPECT_FLOAT_EQ(BoundsOf("Tab_0").Size.x, BoundsOf("Tab_1").Size.x);

    Driver.Click("Tab_1");
    // Clicking the selected tab reports it again, hence two entries.
    Driver.Click("Tab_1");
    // Select ignores an index out of range, where SetTabs clamps it, and it reports nothing.
    tabs.Select(3);
    EXPECT_TRUE(!first.IsActiveSelf() && second.IsActiveSelf());
    EXPECT_EQ(ColorOf("Tab_1"), QuarneUiTheme::Primary);
    EXPECT_EQ(ColorOf("Tab_2"), QuarneUiTheme::SurfaceRaised);
    EXPECT_THAT(Diary, ElementsAre("1", "1"));

    // Without tabs the buttons vanish but the index stays at 1.
    tabs.SetTabs({});
    EXPECT_EQ(tabs.SelectedIndex, 1);
    EXPECT_FALSE(Driver.IsShown("Tab_0"));
}

TEST_F(Widgets, ATableRowSharesWhatItsFixedColumnsLeave) {
    auto& row = QuarneUiFactory::TableRow(Column, "Row");
    row.SetColumns({"a", "b", "c", "d", "e"}, {90, 90});
    // Cells are reused: two of the five are hidden but still counted. The third column has no
    // width given and gets one share. The cells beside the fixed 114 measure 450 together, and 450
    // / 9 shares = 50, so they get 400 and 50.
    row.SetColumns({"fixed", "eight shares", "one"}, {114, 8});

    EXPECT_EQ(row.CellCount(), 5u);
    EXPECT_THAT(Driver.ShownTexts(), ElementsAre("fixed", "eight shares", "one"));
    EXPECT_NEAR(BoundsOf("Cell0").Size.x, 114, 0.01);
    EXPECT_NEAR(BoundsOf("Cell1").Size.x, 400, 0.01);
    EXPECT_NEAR(BoundsOf("Cell2").Size.x, 50, 0.01);
    EXPECT_EQ(BoundsOf("Row").Size.y, 52);
}

TEST_F(Widgets, TheArrowsFollowAGridWithoutWrappingRound) {
    std::vector<engine::Widget*> controls;
    for (const auto* name : {"0", "1", "2", "3", "4", "5", "6"})
        controls.push_back(&QuarneUiFactory::Button(Column, name, name).Button());
    // The grid is 0 1 2, then 3 4 and a gap, then 6 alone.
    controls[5] = nullptr;
    QuarneUiNavigation::ConfigureGrid(controls, 3);
    QuarneUiNavigation::SelectFirst(Column);

    using enum engine::Key;
    std::string path;
    // From 0, down reaches 3, left stays at the edge, down reaches 6, and right and down stay. Up
    // returns to 3, right reaches 4, and the last right stops at the gap.
    for (const auto key : {DownArrow, LeftArrow, DownArrow, RightArrow, DownArrow, UpArrow, RightArrow, RightArrow}) {
        Driver.Press(key);
        Engine.StepFrame();
        path += Engine.Service<engine::Focus>().Selected()->Name();
    }
    EXPECT_EQ(path, "33666344");
}

TEST_F(Widgets, ASelectionThatIsGoneFallsBackToTheFirstUsableControl) {
    QuarneUiFactory::Button(Column, "Locked", "").SetInteractable(false);
    const auto& usable = QuarneUiFactory::Button(Column, "Usable", "").Button();
    auto& last = QuarneUiFactory::Button(Column, "Last", "").Button();
    auto& outside = QuarneUiFactory::Button(Root, "Outside", "").Button();

    last.Select();
    const auto remembered = QuarneUiNavigation::RememberSelection(Column);
    outside.Select();
    // A selection outside the given column is not remembered.
    EXPECT_FALSE(QuarneUiNavigation::RememberSelection(Column));
    QuarneUiNavigation::RestoreSelection(Column, remembered);
    EXPECT_TRUE(last.IsSelected());

    // What was remembered must survive the death of its control. Restoring then skips "Locked",
    // which cannot be used.
    last.Object().Destroy();
    QuarneUiNavigation::RestoreSelection(Column, remembered);
    EXPECT_TRUE(usable.IsSelected());
}

}  // namespace quarne::ui
