/*
 * Follows settings from the controls of the window to the store, the engine and the file on disk.
 * On a desktop, graphics edits wait for Apply, while a chosen language shows at once and is taken
 * back on leaving. On a phone, graphics edits are previewed right away but still need Apply to be
 * stored. Other tests cover failed saves, late engine events that must not count as edits, and the
 * layout helpers for resolutions and dropdown lists.
 */
#include "engine/canvas/widgets/dropdown.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/screen.hpp"
#include "settings_scene.hpp"
#include "ui/settings/pages/desktop_settings_pages.hpp"
#include "ui/settings/settings_dropdown_positioner.hpp"

namespace quarne::ui {
namespace {

using namespace engine;
using tests::SettingsScene;

TEST(SettingsWindow, GraphicsWaitForApplyAndSurviveARestart) {
    // The folder is declared before both scenes, so it outlives them and the second one finds the
    // file written by the first.
    const tests::TemporaryFolder folder;
    const auto expectChosenGraphics = [](SettingsScene& scene) {
        EXPECT_EQ(scene.Game.Service<Quality>().LevelName(), "Very Low");
        EXPECT_EQ(scene.Game.Service<Display>().Mode(), DisplayMode::FullScreenWindow);
        EXPECT_EQ(scene.Game.Service<Display>().TargetFrameRate, 240);
        EXPECT_EQ(scene.View.FieldOfView, 50);
        EXPECT_EQ(scene.Badge("settings.graphics.fps_limit"), "240 FPS");
        EXPECT_EQ(scene.Ui.TextOf("settings.graphics.qualityDropdown"), "Very Low");
        EXPECT_TRUE(scene.Says("settings.saved"));
    };
    {
        SettingsScene scene({.DataFolder = folder.Path()});
        const auto before = scene.Stored();
        EXPECT_FALSE(scene.Window.IsDirty());
        scene.Ui.Choose("settings.graphics.qualityDropdown", 0);
        scene.Ui.Choose("settings.graphics.fullscreenDropdown", 0);
        // The click turns VSync off. Were it on, the applier would set the target frame rate to -1
        // and the expected 240 could not appear.
        scene.Ui.Click("settings.graphics.vsyncToggle");
        scene.Slide("settings.graphics.fps_limit", true);
        scene.Slide("settings.graphics.fov", false);
        EXPECT_TRUE(scene.Says("settings.unsaved"));
        // Before Apply, the edits have reached neither the store nor the camera, which still has
        // its 70 degrees.
        EXPECT_TRUE(scene.Stored() == before);
        EXPECT_EQ(scene.View.FieldOfView, 70);

        scene.Apply();
        expectChosenGraphics(scene);
    }
    // The first scene is gone by now, so these values can only come from the file.
    SettingsScene restarted({.DataFolder = folder.Path()});
    expectChosenGraphics(restarted);
    restarted.Reset();
    EXPECT_EQ(restarted.Badge("settings.graphics.fov"), "70°");
    restarted.Apply();
    EXPECT_EQ(restarted.View.FieldOfView, 70);
}

TEST(SettingsWindow, AChosenResolutionReachesTheScreen) {
    SettingsScene scene;
    scene.Game.Service<Screen>().Size = {1600, 900};
    // Showing the window again makes it list the new screen size, so choice 1 is 1600 × 900. The
    // selected entry is still the stored resolution, not the size of the screen.
    scene.Window.Show();
    EXPECT_EQ(scene.Ui.TextOf("settings.graphics.resolutionDropdown"), "1280 × 720");
    scene.Ui.Choose("settings.graphics.resolutionDropdown", 1);
    // The screen is moved away from the chosen size, otherwise the last check would pass even if
    // Apply did nothing.
    scene.Game.Service<Screen>().Size = {1400, 800};
    scene.Apply();
    EXPECT_EQ(scene.Game.Service<Screen>().Size, Int2(1600, 900));
}

TEST(SettingsWindow, ListsEachResolutionOnceByPixelsThenWidth) {
    // 1440 × 1080 and 1920 × 810 both have 1,555,200 pixels, so the narrower one comes first. The
    // entry with zero width is dropped and the duplicate appears once.
    EXPECT_THAT(GraphicsSettingsPage::BuildResolutionOptions(
                    {{1920, 1080}, {1920, 810}, {0, 720}, {1440, 1080}, {1920, 1080}, {1280, 720}}),
                testing::ElementsAre(Int2(1280, 720), Int2(1440, 1080), Int2(1920, 810), Int2(1920, 1080)));
    // An empty list would leave the dropdown without a choice, so one default size is returned.
    EXPECT_THAT(GraphicsSettingsPage::BuildResolutionOptions({}), testing::ElementsAre(Int2(1920, 1080)));
}

TEST(SettingsWindow, TheLanguageChangesLiveAndOnlyApplyKeepsIt) {
    SettingsScene scene;
    scene.Open("language");
    scene.Ui.Choose("language.interfaceDropdown", 1);
    for (const auto* text : {"Graphics", "The language of menus", "Unsaved changes", "Apply"})
        EXPECT_TRUE(scene.Ui.Shows(text)) << text;

    // Back drops the unapplied choice: the language returns to Russian, the window hides, and its
    // owner is told once.
    scene.Back();
    EXPECT_EQ(scene.CloseRequests, 1);
    EXPECT_FALSE(scene.Window.IsVisible());
    EXPECT_EQ(scene.Texts().CurrentLanguage(), "ru");

    scene.Window.Show();
    EXPECT_EQ(scene.Ui.TextOf("language.interfaceDropdown"), "Русский");
    scene.Ui.Choose("language.interfaceDropdown", 1);
    scene.Apply();
    scene.Back();
    EXPECT_EQ(scene.Texts().CurrentLanguage(), "en");

    scene.Window.Show();
    scene.Open("gameplay");
    // Reset on the gameplay page also puts the language back to Russian, but unlike a choice in
    // the dropdown this is not shown live; it takes effect with Apply.
    scene.Reset();
    EXPECT_EQ(scene.Texts().CurrentLanguage(), "en");
    scene.Apply();
    EXPECT_EQ(scene.Texts().CurrentLanguage(), "ru");
}

// What the engine does after an Apply, a frame or more later, only refreshes the controls: none of it is an edit.
TEST(SettingsWindow, StaysSavedThroughWhatFollowsAnApply) {
    const struct {
        const char* Name;
        std::function<void(SettingsScene&)> Happen;
    } lateEvents[] = {
        {"the window is resized", [](SettingsScene& scene) { scene.Game.Service<Screen>().Size = {1024, 600}; }},
        {"the language changes",
         [](SettingsScene& scene) {
             scene.Texts().SetLanguage("en");
             scene.Game.StepFrame();
             scene.Texts().SetLanguage("ru");
         }},
        {"the canvas is hidden and shown",
         [](SettingsScene& scene) {
             scene.Host.SetActive(false);
             scene.Game.StepFrame();
             scene.Host.SetActive(true);
         }},
        {"the deferred quality level switches",
         [](SettingsScene& scene) { GameSettingsApplier::PrepareWorldLoad(scene.Game); }},
    };
    // Edited is the control changed before Apply, and Resting is the one under the pointer while
    // the late event happens.
    const struct {
        const char* PageId;
        const char* Edited;
        const char* Resting;
    } pages[] = {
        {"graphics", "settings.graphics.qualityDropdown", "settings.graphics.fps_limitSlider"},
        {"graphics", "settings.graphics.vsyncToggle", "settings.graphics.vsyncToggle"},
        {"language", "language.interfaceDropdown", "language.interfaceDropdown"},
    };
    for (const auto& [name, happen] : lateEvents) {
        for (const auto& [pageId, edited, resting] : pages) {
            SCOPED_TRACE(std::string(name) + " on " + edited);
            // Each of the 4 × 3 pairs gets a fresh scene, so no leftover edit or event can affect
            // the next pair.
            SettingsScene scene;
            scene.Game.Service<Screen>().Size = {1600, 900};
            scene.Open(pageId);
            // Find returns the control under its name whatever its type; without a Dropdown on it,
            // it is a toggle and takes a plain click.
            if (scene.Ui.Find(edited).Get<Dropdown>())
                scene.Ui.Choose(edited, 0);
            else
                scene.Ui.Click(edited);
            scene.Apply();
            scene.Ui.Hover(resting);
            scene.Game.StepFrames(3);
            happen(scene);
            // The wait leaves time for refreshes that come some frames after the event, and these
            // must not mark the window as changed.
            scene.Game.StepFrames(10);
            EXPECT_FALSE(scene.Window.IsDirty());
            EXPECT_TRUE(scene.Says("settings.saved"));

            // A real edit must still be noticed, which shows that the window has not simply
            // stopped tracking changes. When the pointer rests on a slider or toggle, the quality
            // dropdown is used instead.
            scene.Ui.Choose(scene.Ui.Find(resting).Get<Dropdown>() ? resting : "settings.graphics.qualityDropdown", 1);
            EXPECT_TRUE(scene.Window.IsDirty());
        }
    }
}

TEST(SettingsWindow, SaysThatSavingFailedUntilItWorks) {
    SettingsScene scene;
    const auto document = scene.Game.Service<shell::GameSettingsStore>().SettingsPath();
    std::filesystem::remove(document);
    // A folder now has the file's name, and its content keeps it from being replaced like an empty
    // one, so saving has to fail.
    std::filesystem::create_directories(document / "in the way");

    scene.Slide("settings.graphics.fov", true);
    scene.Apply();
    EXPECT_TRUE(scene.Window.IsDirty());
    EXPECT_TRUE(scene.Says("settings.save_failed"));
    EXPECT_THAT(scene.Ui.TextProblems(), testing::IsEmpty());
    // The failure must not be forgotten when the window closes, since the file is still not
    // written.
    scene.Back();
    scene.Window.Show();
    EXPECT_TRUE(scene.Says("settings.save_failed"));

    // The failed save leaves errors in the log, and the scene's destructor would fail the test
    // over them.
    scene.Game.Log.Clear();
    std::filesystem::remove_all(document);
    scene.Apply();
    EXPECT_TRUE(scene.Says("settings.saved"));
    // Load reads the file again. The slider was not moved a second time, so the 110 from before
    // Back was kept and is now saved.
    EXPECT_EQ(scene.Game.Service<shell::GameSettingsStore>().Load().Graphics.FieldOfView, 110);
}

TEST(PhoneSettings, PreviewsOutlastBackAndLeaveTheStoredSettings) {
    SettingsScene scene({.Device = DeviceKind::Phone});
    const auto before = scene.Stored();
    const auto& display = scene.Game.Service<Display>();
    scene.Ui.Choose("settings.graphics.qualityDropdown", 0);
    scene.Slide("settings.graphics.fps_limit", false);
    scene.Slide("settings.graphics.fov", true);
    scene.Back();

    // The level keeps its name on a phone; the chosen quality shows in the options, such as the
    // texture limit.
    EXPECT_EQ(scene.Game.Service<Quality>().LevelName(), "High");
    EXPECT_EQ(scene.Game.Service<Quality>().Options.TextureMipmapLimit, 1);
    EXPECT_EQ(display.VSyncCount, 0);
    EXPECT_EQ(display.TargetFrameRate, 30);
    // The phone's slider ends at 100 degrees, while the desktop's reaches 110.
    EXPECT_EQ(scene.View.FieldOfView, 100);

    scene.Window.Show();
    scene.Reset();
    EXPECT_EQ(scene.Badge("settings.graphics.fps_limit"), "60 FPS");
    // Reset is previewed on the camera too, yet nothing is stored, so the window counts as
    // changed.
    EXPECT_EQ(scene.View.FieldOfView, 70);
    EXPECT_TRUE(scene.Window.IsDirty());
    EXPECT_TRUE(scene.Stored() == before);
}

TEST(PhoneSettings, EditsOnlyWhatThePlayerTouches) {
    SettingsScene scene({.Device = DeviceKind::Phone});
    auto expected = scene.Stored();
    // The phone's slider ends at 120, so the stored 240 can't be shown. Apply must still keep 240,
    // because the player never touched that slider.
    expected.Graphics.FrameRateLimit = 240;
    expected.Audio.MusicVolume = 0.125f;
    scene.Game.Service<shell::GameSettingsStore>().Save(expected);
    scene.Window.Show();
    EXPECT_EQ(scene.Badge("settings.graphics.fps_limit"), "120 FPS");
    scene.Open("audio");
    // 0.125 is 12.5 percent but shows as 12%. Writing the shown value back would turn it into
    // 0.12, which the comparison below would catch.
    EXPECT_TRUE(scene.Ui.Shows("12%"));

    scene.Open("controls");
    EXPECT_EQ(scene.Badge("settings.mobile_controls.camera_distance"), "3,7 m");
    scene.Slide("settings.mobile_controls.joystick_size", true);
    EXPECT_EQ(scene.Badge("settings.mobile_controls.joystick_size"), "150%");
    scene.Ui.Click("settings.mobile_controls.vibrationToggle");
    scene.Apply();
    expected.Controls.Mobile.JoystickSize = 1.5f;
    expected.Controls.Mobile.Vibration = false;
    EXPECT_TRUE(scene.Stored() == expected);

    // Reset covers only the open page. Controls and audio are reset one after the other, while the
    // frame limit stays at 240.
    scene.Reset();
    scene.Open("audio");
    scene.Reset();
    scene.Apply();
    expected.Controls.Mobile = {};
    expected.Audio = {};
    EXPECT_TRUE(scene.Stored() == expected);
}

TEST(SettingsDropdownPositioner, KeepsTheListOnTheCanvas) {
    // Y grows upwards, with a gap of 4 to the control and margins of 8 at the bottom and 12 at the
    // sides. From y = 102 only 102 - 4 - 8 = 90 is left below, so the list opens above, at 102 +
    // 50 + 4 = 156. From y = 212 there is 200 below, which is enough for a list that scrolls.
    const struct {
        const char* Name;
        Rect Control;
        float Height;
        Rect List;
    } cases[] = {
        {"little room below", {{100, 102}, {350, 50}}, 260, {{100, 156}, {350, 260}}},
        {"enough to scroll", {{100, 212}, {350, 50}}, 260, {{100, 8}, {350, 200}}},
        {"narrow, at the right", {{900, 600}, {90, 50}}, 30, {{768, 548}, {220, 48}}},
        {"long, at the left", {{0, 600}, {350, 50}}, 500, {{12, 276}, {350, 320}}},
    };
    for (const auto& [name, control, height, list] : cases) {
        // The size has limits too: a width of 90 grows to 220 and a height of 30 to 48, while 500
        // is cut to 320. At the right edge x becomes 1000 - 12 - 220 = 768, and at the left edge 0
        // becomes 12.
        const Rect placed = SettingsDropdownPositioner::PlaceList({{0, 0}, {1000, 700}}, control, height);
        EXPECT_EQ(placed.Position, list.Position) << name;
        EXPECT_EQ(placed.Size, list.Size) << name;
    }
}

}  // namespace
}  // namespace quarne::ui
