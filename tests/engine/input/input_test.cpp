/*
 * Feeds device events into a test engine and checks what the input service makes of them: held
 * state, presses and releases of the frame, the event list, touches and sticks. Send delivers a
 * group of events as one frame, so grouping decides what counts as simultaneous. The last test
 * follows the same events one layer up, to the control scheme that a player component chooses.
 */
#include "engine/input/player_input.hpp"
#include "support/user_input.hpp"

#include <gtest/gtest.h>

namespace quarne::engine {
namespace {

struct InputTest : testing::Test {
    tests::TestEngine Game;
    // Refers into Game, which must therefore be declared before it.
    Input& Devices = Game.Service<Input>();
};

TEST_F(InputTest, KeepsAShortcutThatBeganAndEndedWithinOneFrame) {
    Send(Game, {KeyEvent{Key::LeftCtrl}, KeyEvent{Key::V}, KeyEvent{Key::V, false}, KeyEvent{Key::LeftCtrl, false}});

    EXPECT_TRUE(Devices.WasPressed(Key::V) && Devices.WasReleased(Key::V));
    // Held state tells how the frame ended, while the press and release flags keep what happened
    // within it. The event for V still carries the Ctrl that was down at that moment.
    EXPECT_FALSE(Devices.IsHeld(Key::V) || Devices.Modifiers().Ctrl);
    ASSERT_EQ(Devices.Events().size(), 4u);
    EXPECT_TRUE(std::get<KeyEvent>(Devices.Events()[1]).Modifiers.Ctrl);

    Game.StepFrame();
    EXPECT_FALSE(Devices.WasPressed(Key::V));
    EXPECT_TRUE(Devices.Events().empty());
}

TEST_F(InputTest, ARepeatIsAnEventButNoPress) {
    // The real press falls in an earlier frame, so the repeat is the one event left in the next.
    Hold(Game, Key::Backspace);
    Send(Game, {KeyEvent{.Code = Key::Backspace, .Repeat = true}});

    EXPECT_FALSE(Devices.WasPressed(Key::Backspace));
    EXPECT_EQ(Devices.Events().size(), 1u);
}

TEST_F(InputTest, AConsumedPressIsHiddenFromStateAndEvents) {
    // The handler runs while input is being refreshed, before the test looks at it. The
    // subscription must be held in a variable so that it is alive during Send.
    const auto taker = Devices.Refreshed.Subscribe([&] { Devices.Consume(Key::Escape); });
    Send(Game, {KeyEvent{Key::Escape}, KeyEvent{Key::A}});

    EXPECT_FALSE(Devices.WasPressed(Key::Escape));
    // The consumed event keeps its place with an empty key code, so the positions of the others do
    // not shift.
    EXPECT_EQ(std::get<KeyEvent>(Devices.Events()[0]).Code, Key::None);
    EXPECT_TRUE(Devices.WasPressed(Key::A));
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    // The default events stand for a press of the left mouse button, a touch and a press of South,
    // as the checks below rely on.
    Send(Game, {KeyEvent{Key::W}, MouseButtonEvent{}, TouchEvent{}, GamepadButtonEvent{},
                GamepadStickEvent{GamepadStick::Left, {0, 1}}});
    Send(Game, {FocusEvent{false}});

    EXPECT_TRUE(Devices.WasReleased(Key::W));
    EXPECT_TRUE(Devices.WasReleased(MouseButton::Left));
    EXPECT_TRUE(Devices.WasReleased(GamepadButton::South));
    EXPECT_EQ(Devices.Stick(GamepadStick::Left), Vec2(0));
    // Cancelled rather than ended, so that it can be told apart from a finger that was lifted.
    EXPECT_EQ(Devices.Touches()[0].Phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, FollowsEachFingerUntilTheFrameInWhichItEnds) {
    Send(Game, {TouchEvent{1, TouchPhase::Began, {10, 10}}, TouchEvent{2, TouchPhase::Began, {90, 90}}});
    // Finger 1 goes from (10, 10) through (12, 10) to (15, 11), and its delta covers the whole
    // frame: (5, 1). Finger 7 moves without having begun and is ignored.
    Send(Game, {TouchEvent{1, TouchPhase::Moved, {12, 10}}, TouchEvent{1, TouchPhase::Ended, {15, 11}},
                TouchEvent{7, TouchPhase::Moved, {1, 1}}});

    ASSERT_EQ(Devices.Touches().size(), 2u);
    EXPECT_EQ(Devices.Touches()[0].Delta, Vec2(5, 1));
    EXPECT_EQ(Devices.Touches()[1].Phase, TouchPhase::Stationary);
    Game.StepFrame();
    ASSERT_EQ(Devices.Touches().size(), 1u);
    EXPECT_EQ(Devices.Touches()[0].Finger, 2);
}

TEST_F(InputTest, ARestingStickDoesNotDriftAndACornerIsNoFaster) {
    Send(Game,
         {GamepadStickEvent{GamepadStick::Left, {0.08f, -0.05f}}, GamepadStickEvent{GamepadStick::Right, {1, 1}}});

    // A tilt of about 0.09 falls in the dead zone. The corner (1, 1) has length 1.41 and is
    // brought back to 1.
    EXPECT_EQ(Devices.Stick(GamepadStick::Left), Vec2(0));
    EXPECT_FLOAT_EQ(glm::length(Devices.Stick(GamepadStick::Right)), 1);
}

TEST_F(InputTest, TheControlSchemeFollowsOnlyADeviceThatWasUsedOnPurpose) {
    auto actions = std::make_shared<InputActionSet>();
    actions->ControlSchemes = {{"KeyboardMouse", {InputDevice::Keyboard, InputDevice::Mouse}},
                               {"Gamepad", {InputDevice::Gamepad}}};
    auto& player = Game.Create().Add<PlayerInput>(actions);
    EXPECT_EQ(player.CurrentControlScheme(), "KeyboardMouse");

    // The steps share one player, so each expectation depends on the steps before it. Releases,
    // repeats, a mouse event without a delta and a slight stick tilt leave the scheme alone; a
    // press, a real mouse movement or a full tilt may change it.
    const struct {
        InputEvent Event;
        const char* Scheme;
    } steps[] = {
        {GamepadButtonEvent{GamepadButton::South}, "Gamepad"},
        {KeyEvent{.Code = Key::W, .Down = false}, "Gamepad"},
        {KeyEvent{.Code = Key::W, .Repeat = true}, "Gamepad"},
        {MouseMoveEvent{.Position = {5, 5}}, "Gamepad"},
        {MouseButtonEvent{.Down = false}, "Gamepad"},
        {KeyEvent{Key::W}, "KeyboardMouse"},
        {GamepadStickEvent{GamepadStick::Left, {0.08f, -0.05f}}, "KeyboardMouse"},
        {GamepadStickEvent{GamepadStick::Left, {0, 1}}, "Gamepad"},
        {MouseMoveEvent{.Delta = {3, 0}}, "KeyboardMouse"},
        {GamepadButtonEvent{GamepadButton::South, false}, "KeyboardMouse"},
        {MouseButtonEvent{.Button = MouseButton::Right}, "KeyboardMouse"},
    };
    for (const auto& [event, scheme] : steps) {
        Send(Game, {event});
        EXPECT_EQ(player.CurrentControlScheme(), scheme) << event.index();
    }
}

}  // namespace
}  // namespace quarne::engine
