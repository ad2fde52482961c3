/*
 * Checks how key, mouse, gamepad and touch events become the PlayerInputFrame that movement code
 * reads. The desktop tests push events through the engine's input service, step the game and read
 * Frame(), while overlays, captures, the spawn gate and the session state are switched in between
 * to see what they hold back. A held walking key comes back after such an interruption, whereas
 * jumps are counted as a generation number, so a press is neither lost nor repeated. The last
 * tests cover the capture flags, the touch source and the component search.
 */
#include "player/input/android_mobile_input.hpp"
#include "player/input/chat_input_capture.hpp"
#include "player/input/desktop_player_input_source.hpp"
#include "player/input_fixture.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "world/player_spawn_gate.hpp"

#include <gmock/gmock.h>

namespace quarne::player {
namespace {

using namespace engine;

struct DesktopInput : testing::Test, tests::InputScene {
    Input& Devices = Game.Service<Input>();

    // Edits a copy and saves it, since a change to the copy alone would not reach the store.
    void ChangeControls(const std::function<void(shell::DesktopControlsSettings&)>& change) {
        auto& store = Game.Service<shell::GameSettingsStore>();
        auto settings = store.Current();
        change(settings.Controls.Desktop);
        store.Save(settings);
    }
};

TEST_F(DesktopInput, KeysAndStickMoveAtMostAtFullSpeed) {
    Send(Game, {KeyEvent{Key::W}, KeyEvent{Key::D}});
    EXPECT_FLOAT_EQ(Frame().Move.x, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(Frame().Move.y, std::sqrt(0.5f));

    // W is still down from above, so W and S cancel out and the stick alone is left.
    Send(Game, {KeyEvent{Key::D, false}, KeyEvent{Key::S}, GamepadStickEvent{GamepadStick::Left, {-1, 0}}});
    EXPECT_EQ(Frame().Move, Vec2(-1, 0));

    // The stick is still pushed to the left, so the zero comes from the switch and not from a
    // release.
    Actions.SetInputActive(false);
    Game.StepFrame();
    EXPECT_EQ(Frame().Move, Vec2(0));
}

TEST_F(DesktopInput, CountsEachJumpPressOnceHoweverShortOrLong) {
    Tap(Game, Key::Space);
    Tap(Game, GamepadButton::South);
    // One key tap, one button tap and one long hold make 3; the ten extra frames with Space down
    // add nothing.
    Hold(Game, Key::Space);
    Game.StepFrames(10);
    EXPECT_EQ(Frame().JumpPressGeneration, 3u);
}

TEST_F(DesktopInput, WhatIsTypedIntoAWindowNeverJumpsButAHeldKeyWalksOnAfterIt) {
    Ui.Console = true;
    Send(Game, {KeyEvent{Key::W}, KeyEvent{Key::Space}});
    EXPECT_EQ(Frame(), PlayerInputFrame{});

    Ui.Console = false;
    // Both keys are still down when the console closes. W walks again, but the whole frame is
    // compared, so JumpPressGeneration must still be 0: Space counts again once it has been let
    // go.
    Game.StepFrames(2);
    EXPECT_EQ(Frame(), PlayerInputFrame{.Move = Vec2(0, 1)});

    Release(Game, Key::Space);
    Tap(Game, Key::Space);
    EXPECT_EQ(Frame().JumpPressGeneration, 1u);

    Game.Service<ChatInputCapture>().SetInventoryCaptured(true);
    Game.StepFrame();
    EXPECT_EQ(Frame().Move, Vec2(0));
}

TEST_F(DesktopInput, AToggledSprintOutlastsAMenu) {
    ChangeControls([](auto& controls) { controls.HoldToSprint = false; });
    Tap(Game, Key::LeftShift);
    Ui.Menu = true;
    Game.StepFrame();
    Ui.Menu = false;
    Game.StepFrame();
    // No key is down at this point, so the sprint rests on the toggle alone.
    EXPECT_TRUE(Frame().Sprint);
    Tap(Game, Key::LeftShift);
    EXPECT_FALSE(Frame().Sprint);
}

TEST_F(DesktopInput, LooksWithTheDeviceThatWasUsedLast) {
    ChangeControls([](auto& controls) {
        controls.MouseSensitivity = 2;
        controls.InvertMouseY = true;
    });
    Send(Game, {GamepadStickEvent{GamepadStick::Right, {0, 1}}});
    // A stick turns by time: one frame at 60 a second gets a sixtieth of 140.
    EXPECT_FLOAT_EQ(Frame().Look.y, 140.0f / 60);

    // A mouse turns by distance: 10 pixels at 0.08 degrees and sensitivity 2 give 1.6, and 5
    // pixels give 0.8, negated by the inverted axis. The stick is not let go, so the zero a frame
    // later shows that it stopped counting when the mouse moved.
    Send(Game, {MouseMoveEvent{.Delta = {10, 5}}});
    EXPECT_FLOAT_EQ(Frame().Look.x, 1.6f);
    EXPECT_FLOAT_EQ(Frame().Look.y, -0.8f);
    Game.StepFrame();
    EXPECT_EQ(Frame().Look, Vec2(0));
}

TEST_F(DesktopInput, LocksTheCursorOnlyInALoadedWorld) {
    auto& gate = Player.Add<world::PlayerSpawnGate>();
    gate.Close("loading");
    Game.StepFrame();
    // Regaining the focus must not lock the cursor while the gate is closed, and the 50 pixels
    // from the same batch must not turn the view.
    Send(Game, {FocusEvent{false}});
    Send(Game, {FocusEvent{true}, MouseMoveEvent{.Delta = {50, 0}}});
    EXPECT_EQ(Devices.Cursor(), FreeCursor);
    EXPECT_EQ(Frame().Look, Vec2(0));

    gate.Release();
    Game.StepFrame();
    EXPECT_EQ(Devices.Cursor(), LockedCursor);

    // Falling back to ZoneConnected frees the cursor although the gate is still open.
    Session->CurrentState = ports::ZeltoClientState::ZoneConnected;
    Game.StepFrame();
    EXPECT_EQ(Devices.Cursor(), FreeCursor);
}

TEST_F(DesktopInput, TheTopmostKindOfLayerDecidesTheContext) {
    auto& context = Game.Service<DesktopInputContextState>();
    std::vector<DesktopInputContext> seen;
    const auto watching = context.Changed.Subscribe([&](auto changed) { seen.push_back(changed); });
    // Earlier layers stay on as the next is added, so each has to outrank those before it. The
    // second frame would reveal a repeated announcement.
    for (bool* layer : {&Ui.Menu, &Ui.Settings, &Ui.Console}) {
        *layer = true;
        Game.StepFrames(2);
    }
    // No flag is switched off here: the reset itself ends the layers' hold and gives Gameplay, and
    // leaving for another scene gives LoginRegister.
    context.ResetUiState(&Ui);
    Game.GetScene().Load("Elsewhere");
    Game.StepFrame();
    context.Refresh();

    using enum DesktopInputContext;
    EXPECT_THAT(seen, testing::ElementsAre(Menu, Settings, Console, Gameplay, LoginRegister));
}

TEST(InputCapture, AnnouncesOnlyChangesOfTheWhole) {
    ChatInputCapture capture;
    std::vector<bool> seen;
    const auto watching = capture.Changed.Subscribe([&](bool captured) { seen.push_back(captured); });
    capture.SetInventoryCaptured(true);
    capture.SetUiCaptured(true);
    // The UI still holds on, so the whole stays captured and nothing is announced. The first Reset
    // ends it; the second finds nothing to change.
    capture.SetInventoryCaptured(false);
    capture.Reset();
    capture.Reset();
    EXPECT_THAT(seen, testing::ElementsAre(true, false));
}

TEST(TouchInput, HandsOverEachDragAndTapOnce) {
    tests::InputScene phone({.Device = DeviceKind::Phone});
    auto& touch = phone.Game.Service<AndroidMobileInput>();
    EXPECT_FALSE(phone.Player.Get<DesktopPlayerInputSource>());

    touch.SetActive(true);
    // A length of 5 is scaled to 1, so y becomes 4/5. The two drags add up to 15 pixels, which at
    // 0.08 degrees make 1.2, and two jumps queued before one frame make one press.
    touch.SetMove({3, 4});
    touch.AddLook({10, 0});
    touch.AddLook({5, 2});
    touch.QueueJump();
    touch.QueueJump();
    phone.Game.StepFrame();
    EXPECT_FLOAT_EQ(phone.Frame().Move.y, 0.8f);
    EXPECT_FLOAT_EQ(phone.Frame().Look.x, 1.2f);
    phone.Game.StepFrame();
    EXPECT_EQ(phone.Frame().Look, Vec2(0));

    // Switching off drops the jump queued just before, so the generation keeps the 1 from the
    // first step.
    touch.QueueJump();
    touch.SetActive(false);
    phone.Game.StepFrame();
    EXPECT_EQ(phone.Frame(), PlayerInputFrame{.JumpPressGeneration = 1});
}

TEST(PlayerContracts, OnlyTheEnabledSearchPassesOverADisabledComponent) {
    tests::TestEngine game;
    auto& parent = game.Create();
    auto& child = parent.AddChild("Child");
    IPlayerInputSource* above = &parent.Add<PlayerInputState>();
    auto& own = child.Add<PlayerInputState>();
    own.SetEnabled(false);

    // The plain search returns the child's own component though it is disabled; the enabled one
    // goes on up to the parent.
    EXPECT_EQ(PlayerComponentContracts::FindOnSelfOrParent<IPlayerInputSource>(&child), &own);
    EXPECT_EQ(PlayerComponentContracts::FindEnabledOnSelfOrParent<IPlayerInputSource>(&child), above);
}

}  // namespace
}  // namespace quarne::player
