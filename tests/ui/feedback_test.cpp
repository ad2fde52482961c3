/*
 * Checks what the interface gives back to the player: sounds, toasts and the opening motion of a
 * panel. Sounds are judged by counting the audio sources that play straight after a gesture.
 * Toasts and motion are judged by stepping frames and comparing texts, bounds, opacity and scale
 * along the way.
 */
#include "base/enum_names.hpp"
#include "base/text.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "shell/audio/game_audio_manager.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "ui/feedback/quarne_panel_motion.hpp"
#include "ui/feedback/quarne_toast_service.hpp"
#include "ui/feedback/quarne_ui_audio_service.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/widget_stage.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"

#include <map>

namespace quarne::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Feedback : tests::WidgetStage {
    /// How many of the scene's sources sound after the gesture.
    int SourcesHeard(const std::function<void()>& gesture) {
        // Lets earlier sounds run out, so that the count covers this gesture alone.
        Engine.StepFor(1);
        gesture();
        return static_cast<int>(
            std::ranges::count_if(Engine.GetScene().FindAll<engine::AudioSource>(), &engine::AudioSource::IsPlaying));
    }
};

}  // namespace

TEST_F(Feedback, AButtonOfEitherKitSoundsOnceAndALockedOneNotAtAll) {
    shell::GameAudioManager::EnsureCreated(Engine, nullptr);
    RuntimeMenuKit::CreateButton("Menu", Column, "Menu", {});
    QuarneUiFactory::Button(Column, "Widget", "Widget");
    QuarneUiFactory::Button(Column, "Locked", "Locked").SetInteractable(false);
    // Destroys itself while its click is handled. The sound is still expected, so it cannot depend
    // on the button surviving.
    QuarneUiFactory::Button(Column, "Vanishing", "Vanishing", [&] { Driver.Find("Vanishing").Destroy(); });

    const std::pair<const char*, int> cases[] = {{"Menu", 1}, {"Widget", 1}, {"Locked", 0}, {"Vanishing", 1}};
    for (const auto& [name, sounds] : cases) {
        // Hovering comes first and is counted separately, so the pointer already rests on the
        // button when it is clicked.
        EXPECT_EQ(SourcesHeard([&] { Driver.Hover(name); }), sounds) << name;
        EXPECT_EQ(SourcesHeard([&] { Driver.Click(name); }), sounds) << name;
    }
}

TEST_F(Feedback, EverySoundIsBuiltInAndFollowsTheInterfaceVolume) {
    auto& audio = QuarneUiAudioService::Shared(Engine);
    for (const auto sound : base::EnumValues<QuarneUiSound>())
        EXPECT_EQ(SourcesHeard([&] { audio.Play(sound); }), 1) << base::EnumName(sound);

    auto& store = Engine.Service<shell::GameSettingsStore>();
    auto settings = store.Current();
    settings.Audio.UiVolume = 0;
    // Saving is what passes the new volume on to the audio service; the settings edited above are
    // a copy.
    ASSERT_TRUE(store.Save(settings));
    audio.Play(QuarneUiSound::Click);
    EXPECT_EQ(audio.Object().Get<engine::AudioSource>()->Volume, 0);

    // An empty configuration takes the built-in sounds away, and Play then starts nothing.
    audio.Configure({});
    EXPECT_EQ(SourcesHeard([&] { audio.Play(QuarneUiSound::Open); }), 0);
}

TEST_F(Feedback, ToastsTakeTurnsForTheirClampedTimesWhileTheGameIsPaused) {
    // Toasts have to run on unscaled time, or none of them would end during a pause.
    Engine.SetTimeScale(0);
    // The requested 0.2 seconds are raised to 1, and the 30 further down are cut to 8. The blank
    // message is skipped and takes no turn.
    QuarneToastService::Show(Engine, "brief", QuarneToastType::Success, 0.2f);
    QuarneToastService::Show(Engine, "   ", QuarneToastType::Info, 2);
    QuarneToastService::Show(Engine, "endless", QuarneToastType::Error, 30);
    QuarneToastService::Show(Engine, "last", QuarneToastType::Warning, 2);

    std::map<std::string, double> secondsShown;
    // The three toasts need 1 + 8 + 2 seconds and 0.3 for the slides of each, 11.9 in all, so 14
    // seconds see the last one out.
    for (int frame = 0; frame < 14 * 60; ++frame) {
        Engine.StepFrame();
        const auto texts = Driver.ShownTexts();
        ASSERT_LE(texts.size(), 1u);
        if (texts.empty())
            continue;
        // Has to come before the addition below, which creates the entry. Diary thus notes each
        // text once, in order of appearance.
        if (!secondsShown.contains(texts[0]))
            Diary.push_back(texts[0]);
        secondsShown[texts[0]] += tests::TestEngine::FrameSeconds;
    }

    constexpr double Slides = 0.3;
    EXPECT_THAT(Diary, ElementsAre("brief", "endless", "last"));
    EXPECT_NEAR(secondsShown["brief"], 1 + Slides, 0.1);
    EXPECT_NEAR(secondsShown["endless"], 8 + Slides, 0.1);
    EXPECT_FALSE(Driver.IsShown("Toast"));
}

TEST_F(Feedback, AToastSlidesIntoTheCornerAndGrowsForALongMessage) {
    Engine.StepFrames(2);
    QuarneToastService::Show(Engine, base::Join(std::vector<std::string>(30, "слово"), " "), QuarneToastType::Info, 2);
    // Taken before a frame passes, while the toast is still to the right of its resting place.
    const auto entering = BoundsOf("Toast");
    Engine.StepFor(0.5);
    EXPECT_GT(entering.Position.x, BoundsOf("Toast").Position.x);
    EXPECT_GT(engine::RectOf(Driver.Find("Toast")).Size().y, 74);
    EXPECT_THAT(Driver.TextProblems(), IsEmpty());
}

TEST_F(Feedback, AnOpeningPanelTakesNoInputUntilItHasItsOwnScaleBack) {
    const auto& button = QuarneUiFactory::Button(Column, "Ok", "Ok").Button();
    // A scale other than 1 shows whether the motion returns to the panel's own scale or just to 1.
    Column.SetLocalScale(engine::Vec3(1.1f));
    auto& motion = Column.Add<QuarnePanelMotion>();
    const auto& group = *Column.Get<engine::WidgetGroup>();

    motion.PlayOpen();
    Engine.StepFrames(6);
    const float lateAlpha = group.Alpha();
    // Starts again in the middle of the first run, which makes the panel fainter than it was.
    motion.PlayOpen();
    EXPECT_LT(group.Alpha(), lateAlpha);
    // Twelve frames after the first start, but just six after the second, so the panel must still
    // be growing and locked.
    Engine.StepFrames(6);
    EXPECT_LT(Column.LocalScale().x, 1.1f);
    EXPECT_FALSE(button.IsUsable()) << "The first run must not end the second.";

    Engine.StepFor(0.2);
    // Compared exactly: the motion has to finish on the final values and not merely near them.
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(Column.LocalScale(), engine::Vec3(1.1f));
    EXPECT_TRUE(button.IsUsable() && group.BlocksPointer());
}

}  // namespace quarne::ui
