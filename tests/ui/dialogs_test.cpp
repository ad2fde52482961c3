/*
 * Checks the dialogs by clicking and typing as a player would, and by what their callbacks write
 * into Diary. The shared confirmation exists once per engine and replaces its own content, whereas
 * the other confirm dialogs stack, each with its own answer. The context menu and the modal window
 * are checked for their placement and for the ways they close.
 */
#include "engine/input/input.hpp"
#include "shell/localization/game_localization.hpp"
#include "ui/dialogs/quarne_confirm_dialog.hpp"
#include "ui/dialogs/quarne_context_menu.hpp"
#include "ui/dialogs/quarne_modal_window.hpp"
#include "ui/dialogs/ui_confirmation_dialog.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/widget_stage.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"

namespace quarne::ui {

using testing::ElementsAre;
using Dialogs = tests::WidgetStage;

TEST_F(Dialogs, TheSharedQuestionPausesTheGameAndOnlyConfirmConfirms) {
    Engine.Service<shell::GameLocalization>().SetLanguage("en");
    // Enter counts as a refusal here, like Escape. Closing from code or through the router runs
    // neither callback.
    const std::pair<std::function<void()>, std::vector<std::string>> answers[] = {
        {[&] { Driver.Click(Driver.FindText("Confirm")); }, {"yes"}},
        {[&] { Driver.Click(Driver.FindText("Cancel")); }, {"no"}},
        {[&] { Driver.Press(engine::Key::Escape); }, {"no"}},
        {[&] { Driver.Press(engine::Key::Enter); }, {"no"}},
        {[&] { UiConfirmationDialog::Close(Engine); }, {}},
        {[&] { UiScreenRouter::Instance(Engine).CloseAll(); }, {}},
    };
    for (const auto& [answer, ran] : answers) {
        // Replaced by the next line before a frame passes, so its callbacks must not run.
        UiConfirmationDialog::Show(Engine, "Replaced", "Replaced", Note("stale"), Note("stale"));
        UiConfirmationDialog::Show(Engine, "dialog.confirm.title", "dialog.confirm.message", Note("yes"), Note("no"));
        Engine.StepFrame();
        EXPECT_TRUE(Driver.Shows("Are you sure?"));
        EXPECT_EQ(Engine.Time().Scale, 0);

        answer();
        // Emptying Diary here keeps the answers of one round out of the next.
        EXPECT_EQ(std::exchange(Diary, {}), ran);
        EXPECT_FALSE(UiConfirmationDialog::IsOpen(Engine) || Driver.IsShown("ConfirmationPanel"));
        EXPECT_EQ(Engine.Time().Scale, 1);
    }
}

// The dialog has to let go of the first question before it runs the callback. Cleaning up
// afterwards would close the second question, which the callback has just opened.
TEST_F(Dialogs, AnAnswerMayAskTheNextQuestion) {
    UiConfirmationDialog::Show(Engine, "One", "?",
                               [&] { UiConfirmationDialog::Show(Engine, "Two", "?", Note("two")); });
    auto& dialog = UiConfirmationDialog::EnsureInstance(Engine);
    dialog.Confirm();
    EXPECT_TRUE(Driver.Shows("Two"));
    dialog.Confirm();
    // Nothing is open any more, so this must not run the second callback again.
    dialog.Confirm();
    EXPECT_THAT(Diary, ElementsAre("two"));
}

TEST_F(Dialogs, StackedConfirmDialogsCoverTheWindowAndAnswerForThemselves) {
    const auto& behind = QuarneUiFactory::Button(Column, "Behind", "Behind", Note("behind"));
    QuarneConfirmDialog::Show(Root, "Lower", "", "Да", Note("lower"));
    QuarneConfirmDialog::Show(Root, "Upper", "", "Да", Note("upper"));
    // Clicks the point and not the widget, so whatever lies on top receives it. The missing
    // "behind" in Diary shows that the dialogs cover the button.
    Driver.ClickAt(Driver.PointOn(behind));
    Driver.Click("Cancel");
    // Cancel has closed the upper dialog, so this reaches the lower one.
    Driver.Click("Confirm");
    EXPECT_FALSE(Driver.IsShown("ConfirmDialog"));
    EXPECT_THAT(Diary, ElementsAre("lower"));
}

TEST_F(Dialogs, AContextMenuReplacesItsEntriesAndHidesBeforeItActs) {
    // Runs from an entry of the open menu. Hiding the menu after the action instead of before it
    // would take the submenu away too.
    const auto openSubmenu = [&] { QuarneContextMenu::Show(Engine, {50, 300}, {{"Half", Note("half")}}); };
    QuarneContextMenu::Show(Engine, {200, 500}, {{"Drop", Note("drop"), false}, {"Split", openSubmenu}});
    const auto bounds = BoundsOf("QuarneContextMenu/Panel");
    // The panel's top left corner is at the requested point; y grows upwards, so the top is the
    // maximum.
    EXPECT_EQ(engine::Vec2(bounds.Position.x, bounds.Max().y), engine::Vec2(200, 500));

    // This entry is disabled: the click neither acts nor closes the menu.
    Driver.Click("Item0");
    Driver.Click("Item1");
    EXPECT_THAT(Driver.ShownTexts(), ElementsAre("Half"));
    Driver.Click("Item0");
    EXPECT_THAT(Driver.ShownTexts(), testing::IsEmpty());
    EXPECT_THAT(Diary, ElementsAre("half"));
}

TEST_F(Dialogs, AModalWindowClosesByItsButtonAndByItsOverlayOnlyWhenAsked) {
    // Added before the window, so it lies behind it and catches clicks outside.
    auto& cover = Root.AddChild<engine::CanvasImage>("Cover");
    cover.GetRect().Stretch();
    auto& window = Root.AddChild<QuarneModalWindow>("Window");
    window.GetRect().SetSize({400, 300});
    window.Overlay = cover;
    const auto closings = window.Closed.Subscribe(Note("closed"));

    // The overlay closes the window in the first round and leaves it open in the second, ready for
    // its own button. That makes two closings in all.
    for (const bool closeOnOverlay : {true, false}) {
        window.Configure("Сундук", closeOnOverlay);
        window.Open();
        Driver.ClickAt({10, 10});
        EXPECT_EQ(Driver.IsShown("Window"), !closeOnOverlay);
    }
    // The frame takes 32 of the 400 in width and 84 of the 300 in height.
    EXPECT_EQ(BoundsOf(window.ContentRoot()).Size, engine::Vec2(368, 216));
    Driver.Click("Close");
    EXPECT_THAT(Diary, ElementsAre("closed", "closed"));
}

}  // namespace quarne::ui
