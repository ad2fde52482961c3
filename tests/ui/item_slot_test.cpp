/*
 * Checks item slots with a real pointer: clicks, drags onto a drop target, colours and the
 * tooltip. A press and a move start a drag, which shows a ghost and asks the target whether it is
 * welcome; letting go delivers it or drops it without effect. Slots can be rebound at any moment,
 * so several tests change one in the middle of a gesture.
 */
#include "ui/items/quarne_drop_target.hpp"
#include "ui/items/quarne_tooltip.hpp"
#include "ui/widget_stage.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"

namespace quarne::ui {
namespace {

using engine::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

// The slots and the target are created by their member initializers, before the constructor's body
// binds and configures them. Target sits on the same object as Free, so dropping on Free reaches
// it. Its first callback reads Welcome when asked, which lets a test change the answer later.
struct ItemSlots : tests::WidgetStage {
    ItemSlots() {
        Sword.Bind({.ItemInstanceId = 7, .SlotId = "sword", .Label = "Меч", .Quantity = 1, .Tooltip = "Острый"});
        Target.Configure(
            "free", [this](const auto&) { return Welcome; },
            [this](const auto& dragged) { Diary.push_back(dragged.SlotId); });
    }

    /// Drags and keeps the button down.
    void Carry(const QuarneItemSlot& from, const QuarneItemSlot& to) {
        tests::Send(Engine, {engine::MouseButtonEvent{.Position = Driver.PointOn(from)}});
        Driver.Hover(to);
    }
    void LetGoOver(const QuarneItemSlot& slot) {
        tests::Send(Engine, {engine::MouseButtonEvent{.Down = false, .Position = Driver.PointOn(slot)}});
    }
    // Looks for both the drag itself and its ghost, so neither may be left behind.
    bool IsAnyDragLeft() { return QuarneItemSlot::ActiveDrag(Engine) || Driver.IsShown("ItemDragGhost"); }

    QuarneItemSlot& Sword = QuarneUiFactory::ItemSlot(Column, "Sword", {92, 92});
    QuarneItemSlot& Free = QuarneUiFactory::ItemSlot(Column, "Free", {92, 92});
    QuarneDropTarget& Target = Free.Object().Add<QuarneDropTarget>();
    bool Welcome = true;
};

}  // namespace

TEST_F(ItemSlots, OnlyTheRightButtonRunsTheSecondaryActionAlsoAfterClearing) {
    Free.Bind({.ItemInstanceId = 1,
               .Quantity = 2,
               .OnClick = [&](auto&) { Diary.emplace_back("primary"); },
               .OnSecondaryClick = [&](auto&) { Diary.emplace_back("secondary"); }});
    // Sword has a quantity of 1, which is not written out.
    EXPECT_THAT(Driver.ShownTexts(), ElementsAre("Меч", "×2"));
    Free.Clear();
    EXPECT_THAT(Driver.ShownTexts(), ElementsAre("Меч", "Пусто"));

    // Clearing removed the item but kept both callbacks. The middle button counts as primary.
    for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        Driver.Click(Free, button);
    EXPECT_THAT(Diary, ElementsAre("primary", "secondary", "primary"));

    Carry(Free, Sword);
    EXPECT_FALSE(IsAnyDragLeft()) << "A label is no item.";
}

TEST_F(ItemSlots, ATargetShowsWhetherADragIsWelcomeAndTakesOnlyThose) {
    for (const bool welcome : {true, false}) {
        Welcome = welcome;
        Carry(Sword, Free);
        EXPECT_EQ(ColorOf(Free), welcome ? Target.ValidColor : Target.InvalidColor);
        // The ghost is centred on the pointer, which rests on the middle of Free.
        EXPECT_LT(glm::distance(BoundsOf("ItemDragGhost").Center(), BoundsOf(Free).Center()), 1);
        LetGoOver(Free);
        EXPECT_EQ(ColorOf(Free), QuarneUiTheme::Surface);
        EXPECT_FALSE(IsAnyDragLeft());
    }
    // One entry for two drops, as the unwelcome one is not delivered.
    EXPECT_THAT(Diary, ElementsAre("sword"));
}

TEST_F(ItemSlots, ASlotKeepsTheColourOfWhatItHoldsNow) {
    Free.Bind({.ItemInstanceId = 1});
    Driver.Hover(Free);
    Driver.Hover(Sword);
    // After the pointer has left, the slot returns to the colour of a filled slot, not to that of
    // an empty one.
    EXPECT_EQ(ColorOf(Free), QuarneUiTheme::SurfaceRaised);

    Carry(Sword, Free);
    // Emptied while highlighted by the drag. The colour restored at the end must be that of the
    // empty slot, not the one from when the drag came in.
    Free.Bind({});
    LetGoOver(Free);
    EXPECT_EQ(ColorOf(Free), QuarneUiTheme::Surface);
}

TEST_F(ItemSlots, ADragEndsWithItsWindowOrItsItem) {
    const std::function<void()> interruptions[] = {
        [&] {
            // Off and on again without a frame between, so the drag has to end at the deactivation
            // itself.
            Column.SetActive(false);
            Column.SetActive(true);
        },
        [&] { Sword.Bind({.ItemInstanceId = 8}); },
    };
    for (const auto& interrupt : interruptions) {
        Carry(Sword, Free);
        ASSERT_TRUE(IsAnyDragLeft());
        interrupt();
        EXPECT_FALSE(IsAnyDragLeft());
        // The late release must deliver nothing, and it frees the button for the next round.
        LetGoOver(Free);
    }
    EXPECT_THAT(Diary, IsEmpty());
}

TEST_F(ItemSlots, TheTooltipStaysOnTheScreenAndBelongsToWhoShowedItLast) {
    Driver.Hover(Sword);
    const auto bounds = BoundsOf("QuarneTooltip/Panel");
    // The tooltip's top left corner is 18 to the right of the pointer and 18 below it.
    EXPECT_NEAR(bounds.Position.x, Driver.PointOn(Sword).x + 18, 1);
    EXPECT_NEAR(bounds.Max().y, Driver.PointOn(Sword).y - 18, 1);

    // Rebinding the slot under the pointer updates the tooltip on display.
    Sword.Bind({.Tooltip = "Тупой"});
    EXPECT_TRUE(Driver.Shows("Тупой"));
    Driver.Hover(Free);
    EXPECT_FALSE(Driver.Shows("Тупой"));

    Driver.Hover(Sword);
    // Free takes the tooltip over, so leaving Sword in the next step must not hide it.
    QuarneTooltip::Show(Engine, "Чужой", &Free.GetRect());
    // Unlimited, the panel would start at 1275 + 18 = 1293, beyond the screen's 1280, with its top
    // at 5 - 18 = -13. It is pushed back to the right and bottom edges.
    Driver.MoveMouse({1275, 5});
    EXPECT_NEAR(BoundsOf("QuarneTooltip/Panel").Max().x, 1280, 0.01);
    EXPECT_NEAR(BoundsOf("QuarneTooltip/Panel").Position.y, 0, 0.01);
    QuarneTooltip::Hide(Engine);
    EXPECT_FALSE(Driver.Shows("Чужой"));
}

TEST_F(ItemSlots, TheTooltipOutlivesItsCanvasByBringingItsOwn) {
    Driver.Hover(Sword);
    // Takes the canvas with the tooltip away. The next Show must not use what was destroyed and
    // has to set up a canvas itself.
    Root.Destroy();
    QuarneTooltip::Show(Engine, "Один");
    Engine.StepFrame();
    EXPECT_TRUE(Driver.Shows("Один"));
    EXPECT_THAT(Driver.TextProblems(), IsEmpty());
}

}  // namespace quarne::ui
