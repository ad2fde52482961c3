/*
 * Opens the pause menu over a running game and checks how its windows stack up, close one by one
 * and give time, cursor and input back. The router knows which layer is on top, and the tests read
 * its name to see where a key press has led. PausedGame prepares the world, presses Escape and so
 * starts each test with the menu open. Leaving for the sign-in screen goes through a callback that
 * counts its calls and loads the scene.
 */
#include "base/files.hpp"
#include "engine/assets/assets.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/input/player_input.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "screens/pause/pause_menu_controller.hpp"
#include "screens/screen_checks.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "support/fake_ports.hpp"
#include "support/ui_driver.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <gmock/gmock.h>

namespace quarne::screens {
namespace {

using engine::Key;

/// In the world, with the pause menu opened by its key.
struct PausedGame {
    explicit PausedGame(engine::EngineOptions options = {}) : Game(std::move(options)) {
        // By now the members below are built, so the menu already exists when the key is pressed.
        // The world has to be entered first, and the cursor is locked so that a test can see the
        // menu free it and lock it again.
        const auto session = std::make_shared<tests::FakePorts>();
        session->EnterWorld();
        Game.Service<player::DesktopInputContextState>().SetWorldState(session);
        Game.Service<engine::Input>().SetCursor(engine::LockedCursor);
        Game.StepFrame();
        Ui.Press(Key::Escape);
    }
    // Runs after every test here, so an error in the log fails a test whose own checks have
    // passed.
    ~PausedGame() { EXPECT_THAT(Game.Log.Errors(), testing::IsEmpty()); }

    std::string TopLayer() const { return Router.TopLayerId().value_or("none"); }

    int Returns = 0;
    tests::TestEngine Game;
    tests::UiDriver Ui{Game};
    // Router and Menu are both made from Game, so they have to stay below it.
    ui::UiScreenRouter& Router = ui::UiScreenRouter::Instance(Game);
    engine::Handle<PauseMenuController> Menu = PauseMenuController::EnsureCreated(Game, [this] {
        ++Returns;
        Game.GetScene().Load("GameScene");
    });
};

struct PauseMenu : testing::Test, PausedGame {};

TEST_F(PauseMenu, EscapeClosesOneThingAtATime) {
    EXPECT_TRUE(PauseMenuController::IsOpen(Game));
    Ui.Click("settings.titleButton");
    Ui.Click("settings.graphics.qualityDropdown");
    Ui.Press(Key::Escape);
    EXPECT_FALSE(Ui.IsShown("Dropdown List"));

    Ui.Click("settings.controls.titleButton");
    Ui.Click("ChatBindingRow/BindingButton");
    // The row is waiting for a new key, and Escape only ends that wait. Had it closed the window
    // as well, the next click would find no button.
    Ui.Press(Key::Escape);
    Ui.Click("settings.controls.all_controlsButton");
    Ui.Press(Key::Escape);
    EXPECT_FALSE(Ui.IsShown("DesktopControlsScreen"));
    EXPECT_FALSE(Ui.IsShown("PausePanel"));
    EXPECT_EQ(TopLayer(), "settings");

    Ui.Press(Key::Escape);
    // The question about leaving is one more thing to close, so Escape answers it with no and the
    // menu stays.
    Ui.Click("pause.exitButton");
    Ui.Press(Key::Escape);
    EXPECT_EQ(TopLayer(), "pause");
    EXPECT_EQ(Game.Time().Scale, 0);
    EXPECT_FALSE(Game.Service<engine::Input>().IsCursorLocked());

    Ui.Press(Key::Escape);
    EXPECT_FALSE(PauseMenuController::IsOpen(Game));
    EXPECT_FALSE(Game.IsQuitting());
    EXPECT_EQ(Game.Time().Scale, 1);
    EXPECT_TRUE(Game.Service<engine::Input>().IsCursorLocked());
    EXPECT_TRUE(player::GameplayOwnsInput(Game));
}

TEST_F(PauseMenu, ReopensOnItsCardAfterEverythingWasClosed) {
    Ui.Click("settings.titleButton");
    Ui.Click("settings.controls.titleButton");
    Ui.Click("settings.controls.all_controlsButton");
    for (int press = 0; press < 50; ++press) {
        Ui.Press(Key::Tab);
        ASSERT_TRUE(Game.Service<engine::Focus>().Selected()->IsWithin(Ui.Find("DesktopControlsScreen")));
    }
    // Closes the lowest layer while two windows lie above it. They have to go with it, or they
    // would be back on the screen at the next opening.
    Router.Close(ui::UiLayerIds::Pause);
    EXPECT_THAT(Ui.ShownTexts(), testing::IsEmpty());

    PauseMenuController::ToggleFromMobile(Game);
    EXPECT_FALSE(Ui.IsShown("SettingsBackdrop") || Ui.IsShown("DesktopControlsScreen"));
    // The focus must be on the button that resumes the game, since Enter alone closes the menu.
    Ui.Press(Key::Enter);
    EXPECT_EQ(TopLayer(), "none");
}

TEST_F(PauseMenu, AReboundPauseKeyOpensIt) {
    Ui.Click("settings.titleButton");
    Ui.Click("settings.controls.titleButton");
    Ui.Click("PauseBindingRow/BindingButton");
    Ui.Press(Key::F9);
    Ui.Click("common.backButton");
    Ui.Click("pause.resumeButton");

    Ui.Press(Key::Escape);
    EXPECT_EQ(TopLayer(), "none");
    Ui.Press(Key::F9);
    EXPECT_EQ(TopLayer(), "pause");
}

TEST_F(PauseMenu, AReboundGamepadButtonOpensItAndEastGoesBack) {
    using engine::GamepadButton;
    Game.Create("Player").Add<engine::PlayerInput>(
        Game.Service<engine::Assets>().Require<engine::InputActionSet>("Quarne/Input/Player"));
    tests::Send(Game, {engine::GamepadPresenceEvent{}});
    for (const auto* button :
         {"settings.titleButton", "settings.controls.titleButton", "settings.controls.all_controlsButton",
          "settings.desktop_controls.gamepadButton", "PauseGamepadRow/BindingButton"})
        Ui.Click(button);
    Ui.Press(GamepadButton::West);

    // Three windows are open, one above the other. Each press takes off the top one: first the
    // list of controls, then the settings, then the menu itself.
    for (const auto* layerBelow : {"settings", "pause", "none"}) {
        Ui.Press(GamepadButton::East);
        EXPECT_EQ(TopLayer(), layerBelow);
    }
    Ui.Press(GamepadButton::Start);
    EXPECT_EQ(TopLayer(), "none");
    Ui.Press(GamepadButton::West);
    EXPECT_EQ(TopLayer(), "pause");
}

TEST_F(PauseMenu, GivesWayToTheConsole) {
    const auto console = Router.Register(Router, {.Id = ui::UiLayerIds::Console, .SetVisible = [](bool) {}});
    // The menu was open before the console was registered, so its button has to appear on a card
    // already shown.
    Ui.Click("console.titleButton");
    EXPECT_TRUE(console.IsOpen());
    EXPECT_FALSE(PauseMenuController::IsOpen(Game));
}

TEST_F(PauseMenu, ReturnsToSignInOnceAndOnlyWhenConfirmed) {
    Ui.Click("settings.titleButton");
    Ui.Press(Key::Escape);
    Ui.Click("pause.return_to_menuButton");
    Ui.Click("common.cancelButton");
    EXPECT_EQ(Returns, 0);

    Ui.Click("pause.return_to_menuButton");
    Ui.Get<engine::Widget>("common.confirmButton").Select();
    Ui.Press(Key::Enter);
    // Asks a second time after the confirmation, when the menu may already be gone. Returns must
    // stay at 1, or the scene would be loaded twice.
    if (Menu)
        Menu->ReturnToLogin();
    EXPECT_EQ(Returns, 1);
    EXPECT_EQ(Game.Service<engine::Input>().Cursor(), engine::FreeCursor);

    Game.StepFrames(2);
    EXPECT_FALSE(Menu);
    // The scene took the old menu with it. This one is made without a callback and must open its
    // windows like the first.
    PauseMenuController::EnsureCreated(Game).SetOpen(true);
    Ui.Click("settings.titleButton");
    EXPECT_EQ(TopLayer(), "settings");
}

TEST_F(PauseMenu, SavesTheSettingsBeforeItQuits) {
    auto& store = Game.Service<shell::GameSettingsStore>();
    store.Load();
    // With the file removed, its presence at the end proves that it was written on the way out.
    std::filesystem::remove(store.SettingsPath());
    Ui.Click("pause.exitButton");
    EXPECT_FALSE(Game.IsQuitting());
    Ui.Click("common.confirmButton");
    EXPECT_TRUE(Game.IsQuitting());
    EXPECT_TRUE(base::FileExists(store.SettingsPath()));
}

TEST(PauseCard, FitsEveryScreenInBothLanguages) {
    for (const auto& setup : tests::ScreenSetups) {
        PausedGame paused({.Device = setup.Device});
        setup.ApplyTo(paused.Game);
        setup.ExpectAllTextFits(paused.Game, "pause");
        paused.Ui.Click("pause.return_to_menuButton");
        setup.ExpectAllTextFits(paused.Game, "pause-question");
        // The first question is cancelled so that the button for the second can be reached.
        paused.Ui.Click("common.cancelButton");
        paused.Ui.Click("pause.exitButton");
        setup.ExpectAllTextFits(paused.Game, "quit-question");
    }
}

}  // namespace
}  // namespace quarne::screens
