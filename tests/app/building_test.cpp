/*
 * Drives a whole client against local test servers to test placing objects in the world: what
 * leaving and a lost connection do to it, and where its hotkeys work. The fixture makes an account
 * and enters the world before each test, so its tests start in play; the last test builds its own
 * client to watch the way there.
 */
#include "app/whole_client.hpp"
#include "building/placement/local_placed_object.hpp"
#include "screens/pause/pause_menu_controller.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <gtest/gtest.h>

namespace quarne::app {
namespace {

using engine::Key;

class BuildingInTheWorld : public testing::Test {
protected:
    BuildingInTheWorld() {
        client.Start();
        client.CreateAccount("ann");
        client.EnterWorld();
    }

    void AimALampAtTheGround() {
        client.Ui.Press(Key::B);
        client.Ui.Fill("Input", "фонарь");
        client.Ui.Click(*client.Ui.Find("PlayerBuild/Content").Children().at(0));
        // The mouse is moved again on each poll, tilting the view step by step until the interface
        // says that the lamp may be set down.
        client.Await([&] {
            tests::Send(client.Engine, {engine::MouseMoveEvent{.Delta{0, -20}}});
            return client.Ui.Shows("Можно установить");
        });
    }

    void Click() { tests::Send(client.Engine, {engine::MouseButtonEvent{}, engine::MouseButtonEvent{.Down = false}}); }
    std::size_t PlacedCount() { return client.Engine.GetScene().FindAll<building::LocalPlacedObject>().size(); }

    // Declared before the client, so the servers exist when it needs their settings and are
    // destroyed after it.
    tests::Servers servers;
    tests::WholeClient client{servers.ClientSettings()};
};

TEST_F(BuildingInTheWorld, LeavingTheWorldClearsWhatWasBuiltAndTheNextVisitBuildsAgain) {
    AimALampAtTheGround();
    Click();
    EXPECT_EQ(PlacedCount(), 1u);
    // This Escape must neither open the pause menu nor free the cursor.
    client.Ui.Press(Key::Escape);
    EXPECT_FALSE(screens::PauseMenuController::IsOpen(client.Engine));
    EXPECT_TRUE(client.IsCursorLocked());

    client.LeaveThroughPauseMenu();
    client.Await([&] { return client.Ui.IsShown("LoginButton"); });
    EXPECT_EQ(PlacedCount(), 0u);

    client.SubmitSignIn("ann");
    client.EnterWorld();
    AimALampAtTheGround();
    Click();
    EXPECT_EQ(PlacedCount(), 1u);
}

TEST_F(BuildingInTheWorld, ALostConnectionClosesTheCatalogueAndLeavesTheCursorFree) {
    client.Ui.Press(Key::B);
    ASSERT_TRUE(client.Ui.IsShown("PlayerBuild"));
    servers.Game.reset();
    client.AwaitText("auth.connection_lost");
    client.Engine.StepFrames(2);
    EXPECT_FALSE(client.Ui.IsShown("PlayerBuild"));
    EXPECT_FALSE(client.IsCursorLocked());
}

TEST(BuildingHotkeys, RestOutsideTheWorldAndOpenTheAdministratorsWindowInIt) {
    tests::Servers servers;
    auto settings = servers.ClientSettings();
    settings.AdministratorToolsEnabled = true;
    tests::WholeClient client{settings};
    const auto& router = ui::UiScreenRouter::Instance(client.Engine);
    // True when either window is open, so one false answer settles both keys.
    const auto pressBoth = [&] {
        client.Ui.Press(Key::B);
        client.Ui.Press(Key::F8);
        return router.IsOpen(ui::UiLayerIds::PlayerBuilding) || router.IsOpen(ui::UiLayerIds::AdminWorldObjects);
    };

    client.Start();
    EXPECT_FALSE(pressBoth());
    client.CreateAccount("bea");
    EXPECT_FALSE(pressBoth());
    client.EnterWorld();
    client.Ui.Press(Key::F8);
    EXPECT_TRUE(client.Ui.IsShown("AdminObjects"));
}

}  // namespace
}  // namespace quarne::app
