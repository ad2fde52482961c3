/*
 * Checks which object receives pointer events, and in what order. Two recorders, A and B, write
 * the events they get into one shared diary, each entry being the event and the name of the
 * object, so a test can compare the whole sequence. Input comes from the simulated user or is sent
 * as raw events when several must fall into one frame. Tests that look only at a later step clear
 * the diary first.
 */
#include "base/format.hpp"
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/button.hpp"

namespace quarne::engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Keeps a reference to the diary, which must exist for as long as events can arrive.
class Recorder final : public Component,
                       public HoverHandler,
                       public PressHandler,
                       public DragHandler,
                       public DropHandler {
public:
    explicit Recorder(Diary& target) : diary(target) {}
    Vec2 Dragged{0};

private:
    void Note(std::string_view what) { diary.push_back(base::Format("{0} {1}", what, Object().Name())); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnClick(const PointerEvent& event) override {
        Note(event.Button == PointerButton::Primary ? "click" : "other");
    }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Movements are added up and not noted, so the diary does not depend on how many steps a drag
    // takes.
    void OnDrag(const PointerEvent& event) override { Dragged += event.Delta; }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }

    Diary& diary;
};

class CanvasPointer : public CanvasFixture {
protected:
    Diary diary;
    Recorder& first = AddWidget<Recorder>("A", {{0, 0}, {100, 100}}, diary);
    Recorder& second = AddWidget<Recorder>("B", {{200, 0}, {100, 100}}, diary);
};

TEST_F(CanvasPointer, DropComesBeforeTheEndOfTheDragAndNoClickFollows) {
    ui.Drag("A", "B");
    // The button goes up on A, where it was pressed, although the pointer is over B by then. The
    // drop reaches B while A's drag is still open.
    EXPECT_THAT(diary, ElementsAre("enter A", "down A", "begin A", "exit A", "enter B", "up A", "drop B", "end A"));
}

TEST_F(CanvasPointer, AShakyClickIsStillAClickEvenWithinOneFrame) {
    // Press and release arrive together, 3 and 2 pixels apart, which is too little to begin a
    // drag.
    tests::Send(engine, {MouseButtonEvent{.Position{50, 50}}, MouseButtonEvent{.Down = false, .Position{53, 52}}});
    ui.Click("A", MouseButton::Right);
    EXPECT_THAT(diary, ElementsAre("enter A", "down A", "up A", "click A", "down A", "up A", "other A"));
}

TEST_F(CanvasPointer, EachFingerKeepsItsOwnTarget) {
    ui.Touch(0, TouchPhase::Began, {50, 50});
    ui.Touch(1, TouchPhase::Began, {250, 50});
    ui.Touch(0, TouchPhase::Moved, {250, 90});
    ui.Touch(1, TouchPhase::Moved, {250, 10});
    // The first finger went from (50, 50) to (250, 90), and the second from (250, 50) to (250,
    // 10). Mixing up the two would spoil both sums.
    EXPECT_EQ(first.Dragged, Vec2(200, 40));
    EXPECT_EQ(second.Dragged, Vec2(0, -40));

    diary.clear();
    ui.Touch(0, TouchPhase::Cancelled, {250, 90});
    // A cancelled touch ends the drag but drops nothing on B, and it is no click either.
    EXPECT_THAT(diary, ElementsAre("exit B", "up A", "end A"));
}

TEST_F(CanvasPointer, ADragEndsAlsoWhenItsWindowClosedAndTheCursorWasLocked) {
    tests::Send(engine, {MouseButtonEvent{.Position{50, 50}}, MouseMoveEvent{{80, 50}}});
    diary.clear();
    // The canvas disappears and the cursor is locked in the middle of a drag. The recorder must
    // still hear that it ended. The click after that adds nothing, as the cursor is still locked.
    root.SetActive(false);
    engine.Service<Input>().SetCursor(LockedCursor);
    engine.StepFrame();
    root.SetActive(true);
    ui.ClickAt({50, 50});
    EXPECT_THAT(diary, ElementsAre("exit A", "up A", "end A"));
}

TEST_F(CanvasPointer, HigherCanvasesMasksAndGroupsDecideWhoIsHit) {
    int clicks = 0;
    auto& front = engine.Create("Front");
    front.Add<Canvas>(CanvasStyle{.Order = 5, .Reference = std::nullopt});
    auto& mask = front.AddChild<CanvasRect>("Mask").Place(Align::BottomLeft, {}, {150, 150}).ClipChildren();
    auto& group = mask.Object().Add<WidgetGroup>();
    auto& cover = mask.Object().AddChild<CanvasImage>("Cover", Transparent);
    // The cover reaches 500 units beyond the mask on each side, but may be hit only inside it.
    // That is why the click at (250, 50) goes to B. Being transparent does not stop it from
    // catching the pointer.
    cover.GetRect().Stretch(Insets::All(-500));
    cover.Object().Add<Button>([&] { ++clicks; });

    ui.ClickAt({50, 50});
    ui.ClickAt({250, 50});
    // A group that is not interactive still blocks the pointer: its button stays at one click, and
    // A below gets nothing.
    group.SetInteractable(false);
    ui.ClickAt({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(diary, testing::AllOf(testing::Contains("click B"), testing::Not(testing::Contains("enter A"))));
    // The driver refuses to click a widget that is covered.
    EXPECT_THROW(ui.Click("A"), base::InvalidOperation);

    // Now the pointer passes through the group to the canvas behind it.
    group.SetBlocksPointer(false);
    ui.Click("A");
    EXPECT_EQ(diary.back(), "click A");
}

TEST_F(CanvasPointer, AHandlerMayDestroyItsCanvasOrFail) {
    // The error must not escape from the click or keep the next button from working.
    AddWidget<Button>("Fails", {{400, 0}, {50, 50}}, [] { throw base::Error("Broken."); });
    AddWidget<Button>("Closes", {{500, 0}, {50, 50}}, [&] { root.Destroy(); });
    ui.Click("Fails");
    ui.Click("Closes");
    // A stood here before the canvas was destroyed, so an entry in the diary would mean that it
    // can still be hit.
    ui.ClickAt({50, 50});
    EXPECT_FALSE(ui.IsShown("Closes"));
    EXPECT_THAT(diary, testing::IsEmpty());
}

}  // namespace
}  // namespace quarne::engine
