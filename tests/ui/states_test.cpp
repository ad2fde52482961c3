/*
 * Checks how a component's state turns into what the user sees. One test drives the observable
 * model alone, one feeds a presenter a table of states and compares the visible texts and the
 * control's usability, and one drives the loading overlay directly. The first two prove which
 * callbacks ran, and in what order, through the diary of the shared stage.
 */
#include "base/enum_names.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "ui/states/quarne_state_presenter.hpp"
#include "ui/widget_stage.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"

namespace quarne::ui {

using enum QuarneComponentState;
using testing::ElementsAre;
using States = tests::WidgetStage;

TEST_F(States, TheModelAnnouncesOnlyChanges) {
    QuarneStateModel model;
    const auto changes =
        model.Changed.Subscribe([&](auto, const std::string& message, bool) { Diary.push_back(message); });
    // Leaves no entry in the diary, because a new model is already Disabled with an empty message.
    model.Set(Disabled);
    model.Set(Error, "lost");
    model.Set(Error, "lost");
    // The last flag alone counts as a change, so the same message is announced a second time.
    model.Set(Error, "lost", true);
    model.Set(Ready);
    EXPECT_THAT(Diary, ElementsAre("lost", "lost", ""));
}

TEST_F(States, EachStateShowsItsOwnViewAndLocksOrFreesTheControls) {
    const auto& content = QuarneUiFactory::Button(Column, "Content", "Список");
    auto& control = QuarneUiFactory::Button(Column, "Control", "").Button();
    QuarneStatePresenter presenter({.Content = content.Object(),
                                    .Loading = QuarneUiFactory::LoadingOverlay(Column),
                                    .Empty = QuarneUiFactory::EmptyState(Column),
                                    .Error = QuarneUiFactory::ErrorState(Column),
                                    .Controls = {control},
                                    .KeepContentOnEmpty = true});
    // A blank message falls back to a default text, even if it holds a space, and Ready ignores
    // its message. Without CanRetry the error has no button.
    const struct {
        QuarneComponentState State;
        std::string Message;
        bool CanRetry;
        std::vector<std::string> Texts;
        bool Usable;
    } cases[] = {
        {Loading, " ", true, {"Загрузка..."}, false},
        {Ready, "unused", true, {"Список"}, true},
        {Empty, "", true, {"Список", "Нет данных", "Список пуст."}, true},
        {Error, "", true, {"Ошибка", "Произошла ошибка.", "Повторить"}, true},
        {Error, "Нет связи", false, {"Ошибка", "Нет связи"}, true},
        {Disabled, "", true, {"Недоступно", "Компонент недоступен."}, false},
        {Stale, "Давно", true, {"Список", "Данные устарели", "Давно", "Обновить"}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(base::EnumName(expected.State));
        // One presenter serves the whole table, so an exact match also proves that the previous
        // state's view is gone.
        presenter.Apply(expected.State, expected.Message, expected.CanRetry, Note("retry"));
        EXPECT_EQ(Driver.ShownTexts(), expected.Texts);
        EXPECT_EQ(control.IsInteractable(), expected.Usable);
    }
    // Seven callbacks were handed over, yet one click adds one entry.
    Driver.Click("Action");
    EXPECT_THAT(Diary, ElementsAre("retry"));
}

TEST_F(States, TheLoadingOverlayHasABarOnlyForKnownProgressAndSpinsThroughAPause) {
    auto& overlay = QuarneUiFactory::LoadingOverlay(Column);
    EXPECT_FALSE(Driver.IsShown("Spinner"));
    // Progress above 1 is clamped to 1, while a negative value means unknown and hides the bar.
    overlay.Show("Ждём", 1.5f);
    EXPECT_EQ(Driver.Get<engine::Slider>("Progress").Value(), 1);
    overlay.Show("Ждём", -0.1f);
    EXPECT_FALSE(Driver.IsShown("Progress"));
    overlay.SetProgress(0.5f);
    EXPECT_EQ(Driver.Get<engine::Slider>("Progress").Value(), 0.5f);
    EXPECT_TRUE(Driver.Shows("Ждём"));

    Engine.SetTimeScale(0);
    Engine.StepFor(0.25);
    // The y of the turned right edge is the sine of the angle, so below -0.5 means between 30 and
    // 150 degrees clockwise. Scaled time stands still here, so the spinner must run on unscaled
    // time.
    const auto rightEdge = Driver.Find("Spinner").LocalRotation() * engine::Right;
    EXPECT_LT(rightEdge.y, -0.5f) << "It turns clockwise.";
}

}  // namespace quarne::ui
