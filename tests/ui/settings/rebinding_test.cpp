/*
 * Drives key and gamepad rebinding through the real settings window, from the short list on the
 * controls page and from the full controls screen. A click on a row's button starts a capture, and
 * the next suitable press ends it. The tests then read the result from the row's text, from
 * GameKeyBindings or from the player's Jump action. They also cover what must cancel a capture and
 * the removal of an old binding file.
 */
#include "base/files.hpp"
#include "engine/assets/assets.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/input/player_input.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "settings_scene.hpp"
#include "ui/settings/controls_screen/input_binding_store.hpp"

namespace quarne::ui {
namespace {

using namespace engine;
using player::GameBindingAction;

// The SettingsScene base is built before the members below, so they can use Game. The members are
// built before the constructor body, so the player already exists when the controls page opens.
struct Rebinding : testing::Test, tests::SettingsScene {
    Rebinding() { Open("controls"); }

    void OpenScreen() { Ui.Click("settings.controls.all_controlsButton"); }
    bool IsScreenShown() { return Ui.IsShown("DesktopControlsScreen"); }
    void PlugInGamepad() { tests::Send(Game, {GamepadPresenceEvent{}}); }
    bool Jumps(auto control) {
        Ui.Press(control);
        // The action reports a press only in the frame in which it happened, so it has to be read
        // right after Press, with no frame stepped between.
        return Actions.FindAction("Jump")->WasPressedThisFrame();
    }

    player::GameKeyBindings& Keys = Game.Service<player::GameKeyBindings>();
    PlayerInput& Actions =
        Game.Create("Player").Add<PlayerInput>(Game.Service<Assets>().Require<InputActionSet>("Quarne/Input/Player"));
};

TEST_F(Rebinding, ThePageSwapsKeysAndShowsBoth) {
    // The keys are read rather than written out, so the test holds for other defaults as long as
    // these are what Reset restores.
    const Key chat = Keys.Get(GameBindingAction::Chat), party = Keys.Get(GameBindingAction::Party);
    Ui.Click("ChatBindingRow/BindingButton");
    EXPECT_TRUE(Says("settings.controls.press_key"));
    // Chat takes a key that Party already holds, so Party must receive Chat's former key instead
    // of both actions sharing one.
    Ui.Press(party);

    EXPECT_EQ(Ui.TextOf("ChatBindingRow/BindingButton"), Keys.GetDisplayName(party));
    EXPECT_EQ(Ui.TextOf("PartyBindingRow/BindingButton"), Keys.GetDisplayName(chat));
    EXPECT_TRUE(Window.IsDirty());
    Reset();
    EXPECT_EQ(Keys.Get(GameBindingAction::Chat), chat);
    EXPECT_EQ(Keys.Get(GameBindingAction::Party), party);
}

TEST_F(Rebinding, ACaptureNeverOutlivesItsRow) {
    // OpenScreen has to stay last: the loop then ends with the controls screen open, and the click
    // on ChatKeyboardRow below needs that screen.
    const std::function<void()> waysOut[] = {
        [&] { Ui.Press(Key::Escape); }, [&] { Open("audio"); }, [&] { Reset(); }, [&] { Back(); },
        [&] { OpenScreen(); },
    };
    const Key before = Keys.Get(GameBindingAction::Chat);
    for (const auto& leave : waysOut) {
        // Back closes the window in one of the rounds, so each round shows it again.
        Window.Show();
        Open("controls");
        Ui.Click("ChatBindingRow/BindingButton");
        leave();
        // If the capture were still alive, this press would bind K to Chat. The index in the
        // failure message tells which way out left it running.
        Ui.Press(Key::K);
        ASSERT_EQ(Keys.Get(GameBindingAction::Chat), before) << &leave - waysOut;
        EXPECT_FALSE(Says("settings.controls.press_key"));
    }

    Ui.Click("ChatKeyboardRow/BindingButton");
    // Hiding the window must end a capture on the screen too, and close the screen with it.
    Window.Hide();
    Ui.Press(Key::K);
    EXPECT_EQ(Keys.Get(GameBindingAction::Chat), before);
    EXPECT_FALSE(IsScreenShown());
}

TEST_F(Rebinding, AKeyFromTheScreenWorksAtOnceAndResets) {
    OpenScreen();
    Ui.Click("SprintKeyboardRow/BindingButton");
    // A second click moves the capture from Sprint to Jump, so J goes to Jump alone and Sprint
    // keeps LeftShift.
    Ui.Click("JumpKeyboardRow/BindingButton");
    Ui.Press(Key::J);
    EXPECT_FALSE(Says("settings.controls.press_key"));
    EXPECT_EQ(Keys.Get(GameBindingAction::Sprint), Key::LeftShift);
    // With no control selected, the presses below are about the game's action alone. Apply is not
    // called, because a new key has to work without it.
    Game.Service<Focus>().Select(nullptr);
    EXPECT_TRUE(Jumps(Key::J));
    EXPECT_FALSE(Jumps(Key::Space));

    Ui.Click("JumpKeyboardRow/common.resetButton");
    EXPECT_FALSE(Jumps(Key::J));
    Ui.Click("ChatKeyboardRow/BindingButton");
    Ui.Press(Key::K);
    Ui.Click("settings.controls.reset_allButton");
    EXPECT_EQ(Keys.Get(GameBindingAction::Chat), Keys.GetDefault(GameBindingAction::Chat));
}

TEST_F(Rebinding, EscapeClosesOnlyTheScreenAndIsNeverBound) {
    OpenScreen();
    Ui.Click("JumpKeyboardRow/BindingButton");
    // Escape during a capture is not taken as the new key; it closes the screen, and Jump stays on
    // Space.
    Ui.Press(Key::Escape);
    EXPECT_FALSE(IsScreenShown());
    EXPECT_EQ(Keys.Get(GameBindingAction::Jump), Key::Space);

    OpenScreen();
    Slide("settings.controls.mouse_sensitivity", true);
    EXPECT_EQ(Badge("settings.controls.mouse_sensitivity"), "2,50");
    Ui.Press(Key::Escape);
    // The screen uses up the Escape press, so other readers of Input don't react to the same
    // press.
    EXPECT_FALSE(Game.Service<Input>().WasPressed(Key::Escape));
    // The window is still open behind the screen, and the sensitivity set on the screen is one of
    // its pending edits, so Apply stores it.
    Apply();
    EXPECT_EQ(Stored().Controls.Desktop.MouseSensitivity, 2.5f);
}

TEST_F(Rebinding, AGamepadAloneCanRebindItsButtons) {
    OpenScreen();
    Ui.Click("settings.desktop_controls.gamepadButton");
    EXPECT_TRUE(Says("settings.desktop_controls.gamepad_not_connected"));
    EXPECT_FALSE(Ui.Get<Button>("JumpGamepadRow/BindingButton").IsInteractable());
    EXPECT_TRUE(Ui.Get<Button>("JumpGamepadRow/common.resetButton").IsInteractable());

    PlugInGamepad();
    // The right shoulder brings up the gamepad section, two steps down reach the Jump row, and
    // South presses its button, which starts the capture.
    for (const auto press : {GamepadButton::LeftShoulder, GamepadButton::RightShoulder, GamepadButton::DpadDown,
                             GamepadButton::DpadDown, GamepadButton::South})
        Ui.Press(press);
    EXPECT_EQ(Ui.TextOf("JumpGamepadRow/BindingButton"), Texts().Get("settings.desktop_controls.gamepad_press_button"));
    // East leaves the screen open while a capture is running. Further down, with no capture left,
    // the same button closes it.
    Ui.Press(GamepadButton::East);
    EXPECT_TRUE(IsScreenShown());

    Ui.Press(GamepadButton::South);
    // During a capture the left shoulder becomes the binding instead of switching the section.
    Ui.Press(GamepadButton::LeftShoulder);
    EXPECT_EQ(Ui.TextOf("JumpGamepadRow/BindingButton"), "LB");
    Ui.Press(GamepadButton::East);
    EXPECT_FALSE(IsScreenShown());
    EXPECT_TRUE(Jumps(GamepadButton::LeftShoulder));

    OpenScreen();
    Ui.Click("settings.desktop_controls.gamepad_reset_allButton");
    Ui.Press(Key::Escape);
    EXPECT_TRUE(Jumps(GamepadButton::South));
}

TEST_F(Rebinding, WithoutAPlayerGamepadRowsShowADash) {
    // The gamepad rows take their bindings from the PlayerInput, so a connected gamepad is not
    // enough. Actions refers to the destroyed component from here on and must not be used.
    Actions.Object().Destroy();
    PlugInGamepad();
    OpenScreen();
    Ui.Press(GamepadButton::RightShoulder);
    EXPECT_EQ(Ui.TextOf("LookGamepadRow/BindingButton"), "—");
    EXPECT_FALSE(Ui.Get<Button>("LookGamepadRow/BindingButton").IsInteractable());
}

TEST(InputBindingStore, DeletesTheOldSnapshotOnce) {
    tests::TestEngine game;
    base::WriteAtomically(InputBindingStore::FilePath(game), "{}");
    InputBindingStore::DeleteLegacyOverridesFile(game);
    // The second call finds no file and must neither fail nor log again, which keeps the count at
    // 1.
    InputBindingStore::DeleteLegacyOverridesFile(game);
    EXPECT_FALSE(base::FileExists(InputBindingStore::FilePath(game)));
    EXPECT_EQ(game.Log.Count("binding snapshot"), 1);
}

}  // namespace
}  // namespace quarne::ui
