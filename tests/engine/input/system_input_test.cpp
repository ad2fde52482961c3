/*
 * Checks the translation of SDL events into the engine's own input. Events reach it through the
 * DeviceEvents service, either written by hand with Report or taken from SDL's queue with Pump,
 * and one engine frame then makes the result visible in Devices. The tests cover key mapping,
 * typed text, coordinates, the mouse as a finger on phones, and a virtual gamepad.
 */
#include "engine/input/system_input.hpp"

#include "engine/input/control_path.hpp"
#include "engine/input/device_events.hpp"
#include "engine/input/scancodes.hpp"
#include "support/user_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>

namespace quarne::engine {
namespace {

struct System {
    explicit System(DeviceKind device = DeviceKind::Desktop) : Game({.Device = device}) {}

    // All events are raised before the single step, so they belong to one frame.
    void Report(std::initializer_list<SDL_Event> events) {
        for (const auto& event : events)
            Game.Service<DeviceEvents>().Received.Raise(event);
        Game.StepFrame();
    }

    /// Passes on what the system has queued, as the window does.
    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            Game.Service<DeviceEvents>().Received.Raise(event);
        Game.StepFrame();
    }

    tests::TestEngine Game;
    Input& Devices = Game.Service<Input>();
    // Built last, from a complete Game, and therefore destroyed first, while the engine it was
    // given still exists.
    SystemInput Translation{Game, nullptr};
};

SDL_Event LeftButton(SDL_EventType type, int x, int y) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

TEST(SystemInput, EveryKeyHasOnePlaceAndAPathThatLeadsBackToIt) {
    // A multiset, because a set would hide two scancodes that lead to the same key. Key::None is
    // left out of the check since it names no real key.
    std::multiset<Key> found;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        found.insert(KeyAt(static_cast<SDL_Scancode>(scancode)));
    for (const Key key : base::EnumValues<Key>()) {
        if (key == Key::None)
            continue;
        EXPECT_EQ(found.count(key), 1u) << base::EnumName(key);
        EXPECT_EQ(TryParseControlPath(ControlPath(key)), Control(key));
    }
}

TEST(SystemInput, ARussianLayoutChangesTheTextButNotTheKey) {
    System system;
    // The scancode gives the place of the key and the symbol gives the letter printed there.
    // Bindings must follow the place, so W is held although the layout types another letter.
    system.Report({{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = U'ц'}}},
                   {.text = {.type = SDL_TEXTINPUT, .text = "ц"}}});

    EXPECT_TRUE(system.Devices.IsHeld(Key::W));
    EXPECT_EQ(system.Devices.TypedText(), "ц");
}

TEST(SystemInput, PositionsAndMovementCountUpwards) {
    System system;
    system.Report({{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 19, .xrel = 3, .yrel = 4}},
                   {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 0.25f}}});

    // SDL counts down from the top and the engine up from the bottom. Mouse positions are pixel
    // centres: 720 - 19 - 0.5 = 700.5. The finger comes in fractions of the screen, so 0.25 from
    // the top is 0.75 * 720 = 540.
    EXPECT_EQ(system.Devices.MousePosition(), Vec2(100.5f, 700.5f));
    EXPECT_EQ(system.Devices.MouseDelta(), Vec2(3, -4));
    EXPECT_EQ(system.Devices.Touches()[0].Position, Vec2(640, 540));
}

TEST(SystemInput, OnAPhoneTheMouseIsOneFingerWhileItsButtonIsDown) {
    System phone(DeviceKind::Phone);
    phone.Report({{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}}});
    EXPECT_TRUE(phone.Devices.Events().empty());

    phone.Report({LeftButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    // Movement and release share a frame, so the finger is still listed and shows its full delta
    // of 20. No mouse button may be released as well, or one tap would act twice.
    phone.Report({{.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 10}}, LeftButton(SDL_MOUSEBUTTONUP, 30, 10)});
    ASSERT_EQ(phone.Devices.Touches().size(), 1u);
    EXPECT_EQ(phone.Devices.Touches()[0].Delta, Vec2(20, 0));
    EXPECT_FALSE(phone.Devices.WasReleased(MouseButton::Left));
}

TEST(SystemInput, AGamepadWorksFromBeingPluggedInUntilItIsPulledOut) {
    // SDL otherwise drops joystick input while the program's windows are without focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    System system;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    system.Pump();
    ASSERT_TRUE(system.Devices.HasGamepad());

    // SDL finds only joysticks that are already open by their instance, so this has to follow the
    // Pump in which the new pad was picked up.
    auto* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    system.Pump();
    EXPECT_TRUE(system.Devices.WasPressed(GamepadButton::South));
    EXPECT_TRUE(system.Devices.IsHeld(GamepadButton::LeftTrigger));
    // SDL's minimum on the vertical axis means up, which is +1 here. The trigger is an axis for
    // SDL but is checked as a button.
    EXPECT_EQ(system.Devices.Stick(GamepadStick::Left), Vec2(0, 1));

    // Pulled out with South and the stick still held, so the translation itself must let them go.
    SDL_JoystickDetachVirtual(index);
    system.Pump();
    EXPECT_FALSE(system.Devices.IsHeld(GamepadButton::South));
    EXPECT_EQ(system.Devices.Stick(GamepadStick::Left), Vec2(0));
}

}  // namespace
}  // namespace quarne::engine
