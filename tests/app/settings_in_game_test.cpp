/*
 * Follows settings from the screen to their effect: options are changed by clicks, drags and keys,
 * then measured on the camera, the quality service, the player's movement or the joystick's size,
 * and clicks are checked by the sounds they start. Launch is a whole client that starts in its
 * constructor and checks its error log in its destructor. Two launches in turn on the fixture's
 * one data folder stand for a restart, so the first must be gone before the second begins; the
 * inner blocks in the tests see to that.
 */
#include "app/whole_client.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/canvas/canvas_rect.hpp"
#include "engine/physics/follow_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"

#include <gmock/gmock.h>

namespace quarne::app {
namespace {

using engine::Key;

/// One launch of the client, which may be on the data folder of an earlier one.
struct Launch : tests::WholeClient {
    Launch(const tests::Servers& servers, engine::EngineOptions options)
        : WholeClient(servers.ClientSettings(), std::move(options)) {
        Start();
    }
    // The base client is still whole while this body runs, so its log can be read. Errors from the
    // base's own destruction come later and are not seen.
    ~Launch() { EXPECT_THAT(Engine.Log.Errors(), testing::IsEmpty()); }

    void EnterAsNewPlayer() {
        CreateAccount("ann");
        EnterWorld();
    }
    void EnterAgain() {
        SubmitSignIn("ann");
        EnterWorld();
    }

    void OpenSettingsFromTheWorld(const std::string& pageId) {
        Ui.Press(Key::Escape);
        Ui.Click("settings.titleButton");
        OpenPage(pageId);
    }
    // A page id of "graphics" gives the path "graphicsTab/settings.graphics.titleButton".
    void OpenPage(const std::string& pageId) { Ui.Click(pageId + "Tab/settings." + pageId + ".titleButton"); }
    // The drag must end beyond the right end of the track to give the maximum; on a much wider
    // slider 200 would stop short of it.
    void SlideToMaximum(const std::string& label) {
        const auto middle = Ui.PointOn(label + "Slider");
        Ui.DragBetween(middle, middle + engine::Vec2(200, 0));
    }
    void Reset() { Ui.Click("Footer/common.resetButton"); }
    void Apply() { Ui.Click("Footer/common.applyButton"); }
    // Expects the settings to lie directly over the pause menu: the first Escape closes the one,
    // the second the other. The half second gives the view time to settle before it is measured.
    void ApplyAndResume() {
        Apply();
        Ui.Press(Key::Escape);
        Ui.Press(Key::Escape);
        Engine.StepFor(0.5);
    }

    void LookOverTheShoulder() { Ui.Press(Key::C); }
    const engine::Camera& View() { return *engine::Camera::Main(Engine); }
    float CameraDistance() { return Engine.GetScene().Find<engine::FollowCamera>()->CameraDistance; }

    /// How far the view turns to the right, in degrees.
    float TurnFor(const std::function<void()>& gesture) {
        const auto heading = [&] {
            const auto forward = View().Object().Rotation() * engine::Forward;
            // Zero along +z and 90 along +x, so a turn from +z towards +x counts as positive.
            return glm::degrees(std::atan2(forward.x, forward.z));
        };
        const float before = heading();
        gesture();
        Engine.StepFor(0.5);
        // Folds the difference into half a circle either way: from 170 to -170 the plain
        // difference is -340, which becomes 20. A gesture that turns the view by more than 180
        // degrees would be misread.
        return std::remainder(heading() - before, 360.0f);
    }
    float TurnForAMouseMove() {
        return TurnFor([&] { tests::Send(Engine, {engine::MouseMoveEvent{.Delta = {20, 0}}}); });
    }
    float TurnForAFlickOfTheStick() {
        return TurnFor([&] {
            tests::Send(Engine, {engine::GamepadPresenceEvent{},
                                 engine::GamepadStickEvent{engine::GamepadStick::Right, {1, 0}}});
            // Without this return to the centre the stick would stay pushed over, and the view
            // would go on turning while TurnFor steps the engine.
            tests::Send(Engine, {engine::GamepadStickEvent{engine::GamepadStick::Right}});
        });
    }

    /// The sounds that a click starts, without that of the pointer's arrival.
    std::size_t SoundsOfAClickOn(const std::string& button) {
        const auto& output = Engine.Service<engine::AudioOutput>();
        const auto nearItsEdge = Ui.PointOn(button, {0.05f, 0.5f});  // Where closing a dialog uncovers no other button.
        Ui.MoveMouse(nearItsEdge);
        // The pointer's arrival gets a second to make its sound before the first count. If that
        // count is 12 and the click brings it to 13, the result is 1.
        Engine.StepFor(1);
        const auto before = output.StartedSoundCount();
        Ui.ClickAt(nearItsEdge);
        return output.StartedSoundCount() - before;
    }
};

struct SettingsInGame : testing::Test {
    tests::Servers servers;
    tests::TemporaryFolder folder;
    // Declared after the folder, whose path it reads while the fixture is built.
    const engine::EngineOptions desktop{.DataFolder = folder.Path()};
};

}  // namespace

TEST_F(SettingsInGame, CameraAndLookOptionsTakeEffectSurviveARestartAndReset) {
    float usualTurn = 0;
    float usualStickTurn = 0;
    float usualDistance = 0;
    // Compares with the usual turns, so it may run only after the first launch has measured them;
    // until then they are zero and would be divided by. With a usual mouse turn of 8 degrees the
    // chosen options must give about -20: 2.5 times as much, and inverted. The stick keeps its
    // sign, as only the mouse is inverted.
    const auto expectChosenOptions = [&](Launch& game) {
        EXPECT_EQ(game.View().FieldOfView, 110);
        EXPECT_EQ(game.CameraDistance(), 6.5f);
        EXPECT_NEAR(game.TurnForAMouseMove() / usualTurn, -2.5f, 0.05f);
        EXPECT_NEAR(game.TurnForAFlickOfTheStick() / usualStickTurn, 2.5f, 0.05f);
    };
    {
        Launch game(servers, desktop);
        game.EnterAsNewPlayer();
        game.LookOverTheShoulder();
        usualTurn = game.TurnForAMouseMove();
        usualStickTurn = game.TurnForAFlickOfTheStick();
        usualDistance = game.CameraDistance();

        game.OpenSettingsFromTheWorld("graphics");
        game.SlideToMaximum("settings.graphics.fov");
        game.OpenPage("controls");
        game.Ui.Click("settings.controls.all_controlsButton");
        game.SlideToMaximum("settings.controls.mouse_sensitivity");
        game.SlideToMaximum("settings.controls.camera_distance");
        game.Ui.Click("settings.controls.invert_mouse_xToggle");
        game.Ui.Press(engine::GamepadButton::RightShoulder);
        game.SlideToMaximum("settings.desktop_controls.gamepad_sensitivity");
        // Leaves the page of all controls, so that the two Escapes in ApplyAndResume still end in
        // the world.
        game.Ui.Press(Key::Escape);
        game.ApplyAndResume();
        expectChosenOptions(game);
    }
    Launch game(servers, desktop);
    game.EnterAgain();
    game.LookOverTheShoulder();
    expectChosenOptions(game);

    game.OpenSettingsFromTheWorld("graphics");
    game.Reset();
    game.OpenPage("controls");
    game.Reset();
    game.ApplyAndResume();
    EXPECT_EQ(game.View().FieldOfView, 70);
    EXPECT_EQ(game.CameraDistance(), usualDistance);
    // A ratio of 1 covers both the sensitivity and the inversion, which would make it negative.
    EXPECT_NEAR(game.TurnForAMouseMove() / usualTurn, 1, 0.05f);
}

TEST_F(SettingsInGame, AQualityLevelChosenInTheWorldWaitsForTheNextWorldLoad) {
    Launch game(servers, desktop);
    game.EnterAsNewPlayer();
    const auto& quality = game.Engine.Service<engine::Quality>();
    const int firstLevel = quality.Level();
    // If the level were 0 already, choosing 0 would change nothing and the checks below would
    // prove nothing.
    ASSERT_NE(firstLevel, 0);

    game.OpenSettingsFromTheWorld("graphics");
    game.Ui.Choose("settings.graphics.qualityDropdown", 0);
    game.ApplyAndResume();
    EXPECT_EQ(quality.Level(), firstLevel);
    // Only the level waits for the next load; the shadow distance is already that of the new
    // choice.
    EXPECT_EQ(quality.Options.ShadowDistance, 0);

    game.LeaveThroughPauseMenu();
    game.EnterAgain();
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_FALSE(game.View().AllowMsaa);
}

TEST_F(SettingsInGame, AWindowKeySwappedWithAMovementKeyWorksAtOnceAndAfterARestart) {
    const auto expectKeys = [](Launch& game, Key forward, Key inventory) {
        const auto start = game.Player().Position();
        tests::Hold(game.Engine, forward);
        game.Engine.StepFor(0.5);
        tests::Release(game.Engine, forward);
        EXPECT_GT(glm::distance(game.Player().Position(), start), 0.3f);
        game.Ui.Press(inventory);
        EXPECT_FALSE(game.IsCursorLocked());
        // Closes the inventory again, so that the next Escape opens the pause menu and not merely
        // shuts a window.
        game.Ui.Press(Key::Escape);
    };
    {
        Launch game(servers, desktop);
        game.EnterAsNewPlayer();
        game.OpenSettingsFromTheWorld("controls");
        game.Ui.Click("InventoryBindingRow/BindingButton");
        // W is the forward key at this point. Giving it to the inventory hands the inventory's old
        // key, I, to walking forward.
        game.Ui.Press(Key::W);
        game.ApplyAndResume();
        expectKeys(game, Key::I, Key::W);
    }
    Launch game(servers, desktop);
    game.EnterAgain();
    expectKeys(game, Key::I, Key::W);

    game.OpenSettingsFromTheWorld("controls");
    game.Reset();
    game.ApplyAndResume();
    expectKeys(game, Key::W, Key::I);
}

TEST_F(SettingsInGame, WhatAPhoneSetsAtSignInHoldsInTheWorld) {
    Launch game(servers, {.Device = engine::DeviceKind::Phone});
    game.Ui.Click("SettingsButton");
    game.Ui.Choose("settings.graphics.qualityDropdown", 0);
    game.SlideToMaximum("settings.graphics.fov");
    game.OpenPage("controls");
    game.SlideToMaximum("settings.mobile_controls.camera_distance");
    game.SlideToMaximum("settings.mobile_controls.joystick_size");
    game.Apply();
    // There is no pause menu under the settings at sign-in, so the way out is the back button and
    // not ApplyAndResume.
    game.Ui.Click("Footer/common.backButton");

    game.EnterAsNewPlayer();
    EXPECT_EQ(game.Engine.Service<engine::Quality>().Level(), 0);
    // The phone's maxima differ from the desktop's: a field of view of 100 against 110, and a
    // distance of 6 against 6.5.
    EXPECT_EQ(game.View().FieldOfView, 100);
    EXPECT_EQ(game.CameraDistance(), 6);
    EXPECT_EQ(engine::RectOf(game.Ui.Find("MoveJoystick")).Size().x, 315);
}

TEST_F(SettingsInGame, OneClickIsOneSoundOnEveryKindOfScreen) {
    Launch game(servers, desktop);
    // The order matters in these lists: each click must leave the next button on the screen, so
    // the one that closes a window comes last.
    for (const auto* button : {"SettingsButton", "Footer/common.applyButton", "Footer/common.backButton"})
        EXPECT_EQ(game.SoundsOfAClickOn(button), 1u) << button;

    game.CreateAccount("ann");
    EXPECT_EQ(game.SoundsOfAClickOn("EnterButton"), 1u);
    game.AwaitStandingFree();

    game.Ui.Press(Key::I);
    for (const auto* button : {"Slot_0", "Next", "Close"})
        EXPECT_EQ(game.SoundsOfAClickOn(button), 1u) << button;

    game.Ui.Press(Key::Escape);
    for (const auto* button : {"pause.return_to_menuButton", "common.cancelButton"})
        EXPECT_EQ(game.SoundsOfAClickOn(button), 1u) << button;
}

}  // namespace quarne::app
