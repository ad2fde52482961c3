/*
 * Checks where layouts put their children, how the canvas scales, and which object lies under a
 * point. The expected rectangles are screen pixels, and on the default screen a unit is one pixel.
 * Most checks go through IsAt, which lays the canvas out itself, so frames are stepped only where
 * a test needs them. The last two tests check that a settled canvas is not laid out again, and
 * that pointer targets follow objects from one canvas to another.
 */
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/layout/grid_layout.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/text/text_layout.hpp"

namespace quarne::engine {
namespace {

using CanvasLayout = CanvasFixture;

CanvasRect& AddItem(const Component& parent, const SizeRequest& request) {
    return parent.Object().AddChild<CanvasRect>("Item").Request(request);
}

TEST_F(CanvasLayout, AnchorsFollowTheParentAndTheScreen) {
    // The insets are left, top, right and bottom. The panel ends at x = 1250 and y = 700, so the
    // corner, 5 further in and 100 x 50 in size, starts at 1245 - 100 = 1145 and 695 - 50 = 645.
    auto& panel = root.AddChild<CanvasRect>("Panel").Stretch({10, 20, 30, 40});
    auto& corner = panel.Object().AddChild<CanvasRect>("Corner").Place(Align::TopRight, {-5, -5}, {100, 50});
    EXPECT_EQ(panel.OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(panel.OffsetMax(), Vec2(-30, -20));
    EXPECT_TRUE(IsAt(corner, {{1145, 645}, {100, 50}}));

    engine.Service<Screen>().Size = {2560, 1440};
    EXPECT_TRUE(IsAt(corner, {{2290, 1290}, {200, 100}}));
    // The pivot is the top right corner, as in Place, and that is what lands on the point: 500 -
    // 200 = 300 and 400 - 100 = 300.
    EXPECT_TRUE(IsAt(corner.MoveToScreenPoint({500, 400}), {{300, 300}, {200, 100}}));

    engine.Service<Screen>().Unobscured = Rect{{160, 0}, {2240, 1440}};
    EXPECT_TRUE(IsAt(panel.CoverSafeArea(), {{160, 0}, {2240, 1440}}));
}

TEST_F(CanvasLayout, ScaleBlendsWidthAndHeight) {
    engine.Service<Screen>().Size = {5120, 720};
    // The width alone asks for 4 and the height for 1. Halfway the scale is 2, the geometric mean,
    // and not 2.5.
    for (const auto& [match, scale] : {std::pair(0.0f, 4.0f), {0.5f, 2.0f}, {1.0f, 1.0f}}) {
        canvas.SetStyle({.Reference = Vec2(1280, 720), .MatchHeight = match});
        EXPECT_FLOAT_EQ(canvas.Scale(), scale);
    }
}

TEST_F(CanvasLayout, ScaleAndRotationOfTheObjectMoveWhatThePointerHits) {
    auto& bar = AddBox("Bar", {{100, 100}, {200, 20}});
    EXPECT_EQ(canvas.HitAt({290, 110}), &bar);
    // The bar turns around its bottom left corner at (100, 100). At double scale it then covers x
    // = 60 to 100 and y = 100 to 500.
    bar.Object().SetLocalRotation(AxisRotation(90, Forward));
    bar.Object().SetLocalScale(Vec3(2));
    EXPECT_EQ(canvas.HitAt({290, 110}), nullptr);
    EXPECT_EQ(canvas.HitAt({70, 490}), &bar);
}

TEST_F(CanvasLayout, RowSharesSpareRoomAndShrinksToMinimums) {
    // Padding and two gaps leave 540 - 20 - 20 = 500. The fixed item takes 100, and the other 400
    // are shared 1 to 3, as 100 and 300.
    auto& row = AddWidget<HorizontalLayout>(
        "Row", {{0, 0}, {540, 60}}, StackStyle{.Padding = Insets::All(10), .Spacing = 10, .Align = Align::Left});
    auto& fixed = AddItem(row, {.Width = 100, .Height = 20, .MinWidth = 60});
    auto& narrow = AddItem(row, {.FlexibleWidth = 1, .FlexibleHeight = 1});
    auto& wide = AddItem(row, {.Height = 99, .FlexibleWidth = 3});
    wide.Object().Add<Text>("A long text must not widen a column that asks for a share");
    // Neither this inactive item nor the ignored one below may take room or add a gap.
    AddItem(row, {.Width = 500}).Object().SetActive(false);
    AddItem(row, {.Width = 500}).IgnoreLayout();

    EXPECT_TRUE(IsAt(fixed, {{10, 20}, {100, 20}}));
    EXPECT_TRUE(IsAt(narrow, {{120, 10}, {100, 40}}));
    EXPECT_TRUE(IsAt(wide, {{230, 10}, {300, 40}}));
    // At 120 the row has 80 left for the fixed item. At 50 only 10 would remain, so it stops at
    // its minimum of 60 and runs over.
    for (const auto& [rowWidth, width] : {std::pair(120, 80), {50, 60}}) {
        row.GetRect().SetSize(Vec2(rowWidth, 60));
        EXPECT_TRUE(IsAt(fixed, {{10, 20}, Vec2(width, 20)}));
    }
}

TEST_F(CanvasLayout, FittedColumnGrowsWithWrappedTextAndShrinksWhenAChildGoes) {
    auto& column = root.AddChild<VerticalLayout>("Column", StackStyle{.Spacing = 6, .ExpandWidth = true});
    column.GetRect().Place(Align::TopLeft, {}, {120, 0}).FitToContent(Fit::Height);
    auto& text = column.Object().AddChild<Text>("Text", "Этот текст не поместится в одну строку");
    auto& sized = column.Object().AddChild<CanvasRect>("Sized").SetSize({10, 30});
    engine.StepFrame();

    EXPECT_EQ(text.Layout().LineCount(), 3u);
    EXPECT_EQ(text.Layout().FontSize(), 16);
    // The gap of 6 and the other child's height of 30 make up the 36.
    EXPECT_FLOAT_EQ(column.GetRect().Size().y, text.GetRect().Size().y + 36);
    text.Object().Destroy();
    // Without the text its gap is gone too, so the child touches the top: 720 - 30 = 690. It is
    // 120 wide and not 10 because the column expands its children.
    EXPECT_TRUE(IsAt(sized, {{0, 690}, {120, 30}}));
}

TEST_F(CanvasLayout, GridFillsRowsFromTheTopLeft) {
    // Three columns take 3 * 90 + 2 * 10 = 290 and two rows take 190, so the centred block starts
    // at (55, 55). The third cell is at 55 + 200 = 255 in the upper row, and the fourth begins the
    // lower one.
    auto& grid = AddWidget<GridLayout>("Grid", {{0, 0}, {400, 300}},
                                       GridStyle{.Columns = 3, .CellSize{90}, .Spacing{10}, .Align = Align::Center});
    std::vector<CanvasRect*> cells;
    while (cells.size() < 4)
        cells.push_back(&AddItem(grid, {}));
    EXPECT_TRUE(IsAt(*cells[2], {{255, 155}, {90, 90}}));
    EXPECT_TRUE(IsAt(*cells[3], {{55, 55}, {90, 90}}));
}

TEST_F(CanvasLayout, ResizeHandlersSettleInTheSameFrameAndThenNothingIsLaidOut) {
    auto& panel = AddBox("Panel", {});
    // The handler changes a size while the canvas is being laid out, so the same frame has to take
    // in the result.
    panel.Listen(RectOf(root).Resized, [&] { panel.GetRect().SetSize(RectOf(root).Size() * 0.5f); });
    engine.StepFrame();
    const auto layouts = canvas.LayoutCount();
    EXPECT_EQ(panel.GetRect().Size(), Vec2(640, 360));

    // The same size again, a move and a new colour: none of these may cause another layout.
    panel.GetRect().SetSize({640, 360}).SetPosition({5, 5});
    panel.SetColor(Black);
    engine.StepFrames(3);
    EXPECT_EQ(canvas.LayoutCount(), layouts);
}

TEST_F(CanvasLayout, ObjectsThatLeaveACanvasLeaveItsPointerTargets) {
    auto& holder = root.AddChild("Without a rectangle");
    auto& moved = AddBox("Moved", {{0, 0}, {50, 50}});
    moved.Object().SetParent(&holder);
    EXPECT_EQ(canvas.HitAt({5, 5}), &moved);

    // The new canvas lies between the box and the outer canvas, and takes the box over at once.
    auto& nested = holder.Add<Canvas>();
    EXPECT_EQ(canvas.HitAt({5, 5}), nullptr);
    EXPECT_EQ(nested.HitAt({5, 5}), &moved);
    moved.Object().SetParent(&root);
    EXPECT_EQ(nested.HitAt({5, 5}), nullptr);
    moved.Object().Destroy();
    engine.StepFrame();
    EXPECT_EQ(canvas.HitAt({5, 5}), nullptr);
}

}  // namespace
}  // namespace quarne::engine
