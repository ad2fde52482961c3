/*
 * Drives a whole client through its screens, from sign-in to the world and back, against test
 * servers that a test can slow down, silence or destroy. Input goes in through the client's UI
 * helpers; results are read from the client state, the shown texts, the engine log and the
 * server's own entity list. Several tests break something, check what the screen says, mend it and
 * enter the world again. A fault is lifted with an empty SetFaults before that next sign-in.
 */
#include "app/whole_client.hpp"

#include "app/client_runtime_composition.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/singleton.hpp"
#include "player/replication/replicated_world_presenter.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"
#include "support/screenshots.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "world/geo_terrain_loader.hpp"

#include <gmock/gmock.h>

namespace quarne::app {
namespace {

using State = tests::WholeClient::State;
using testing::IsEmpty;

struct ScreenFlowTest : testing::Test {
    // Registers "ann", which works once per server, as a name already taken is refused. Later
    // visits on the same server sign in instead.
    void StartInWorld() {
        client.Start();
        client.CreateAccount("ann");
        client.EnterWorld();
    }

    /// Nothing but the way to the world proves that the player can go on.
    void ExpectSignInToReachTheWorld() {
        client.SubmitSignIn("ann");
        client.EnterWorld();
        EXPECT_TRUE(client.IsCursorLocked());
        client.WalkForward(1);
    }

    /// Has the next world load fail, until the returned folder is moved back.
    base::Path HideTheMap() {
        const auto hidden = client.Engine.Data / "hidden";
        // This overload of rename throws when the move fails, so a test cannot go on with the map
        // still in place.
        std::filesystem::rename(MapFolder(), hidden);
        return hidden;
    }
    base::Path MapFolder() const { return tests::ChannelFolder(client.Engine, "maps-world-1"); }

    // The servers come first because the client's settings are made from them; destruction runs
    // the other way, so they outlive the client.
    tests::Servers servers;
    tests::WholeClient client{servers.ClientSettings()};
};

}  // namespace

TEST_F(ScreenFlowTest, TheSecondVisitToTheWorldIsLikeTheFirst) {
    StartInWorld();
    client.WalkForward(1);
    client.LeaveThroughPauseMenu();
    EXPECT_FALSE(client.IsCursorLocked());
    // The server drops the character some time after the client has left. Without the wait the
    // second visit could begin beside the body of the first.
    client.Await([&] { return servers.Game->Entities().empty(); });

    ExpectSignInToReachTheWorld();
    EXPECT_THAT(client.Engine.Log.Errors(), IsEmpty());
}

TEST_F(ScreenFlowTest, EachVisitToTheWorldIsLetGoOfEntirelyAtSignIn) {
    tests::EnableGraphics(client.Engine);
    StartInWorld();
    client.WalkForward(1);
    // The world is let go of over a few frames: the scene loads again, its assets are swept, their GL objects deleted.
    const auto leftAtSignIn = [&] {
        client.LeaveThroughPauseMenu();
        client.Engine.StepFrames(10);
        return std::pair(client.Engine.FindService<engine::Graphics>()->Objects().LiveCount(),
                         client.Engine.GetScene().ObjectCount());
    };
    // The first visit sets the measure, not the untouched sign-in screen, so what is loaded once
    // and kept does not count. What piles up does: 3 meshes left behind by each visit would put
    // the second count 3 above this one and the third 6.
    const auto afterFirstVisit = leftAtSignIn();
    for (int visit = 2; visit <= 3; ++visit) {
        ExpectSignInToReachTheWorld();
        EXPECT_EQ(leftAtSignIn(), afterFirstVisit) << "GL objects and scene objects after visit " << visit;
    }
}

// The others' bodies are let go of when the server answers the leaving, which may come frames after sign-in shows.
TEST(ScreenFlow, OthersLetGoOfAfterALateFarewellKeepNoBodyAtSignIn) {
    tests::Servers servers({.Crowd = 6});
    tests::WholeClient client(servers.ClientSettings());
    client.Start();
    client.CreateAccount("ann");
    client.EnterWorld();
    const auto& presenter = *engine::FindSingleton<player::ReplicatedWorldPresenter>(client.Engine);
    client.Await([&] { return presenter.ViewCount() >= 6; });
    // Weak pointers watch the meshes without keeping them alive; shared ones would make the last
    // check fail by themselves.
    std::vector<std::weak_ptr<const engine::Mesh>> bodies;
    for (const auto* body : presenter.Object().GetAllInChildren<engine::SkinnedRenderer>(engine::Search::All))
        bodies.emplace_back(body->Shape);
    // all_of is true for an empty list, so without this the test could pass with nothing watched.
    ASSERT_THAT(bodies, testing::Not(IsEmpty()));

    // Set only after the entry, so that the delay falls on the leaving and not on the way in.
    servers.Game->SetFaults({.Delay = std::chrono::milliseconds(300)});
    client.LeaveThroughPauseMenu();
    client.Await([&] { return presenter.ViewCount() == 0; });
    client.Engine.StepFrames(2);
    EXPECT_TRUE(std::ranges::all_of(bodies, &std::weak_ptr<const engine::Mesh>::expired));
}

TEST_F(ScreenFlowTest, LeavingTheWorldDoesNotWaitForASilentServer) {
    StartInWorld();
    servers.Game->SetFaults({.Loss = 1});
    client.LeaveThroughPauseMenu();
    // Two frames and no Await: an Await would also pass if the client first sat out a timeout.
    client.Engine.StepFrames(2);
    EXPECT_TRUE(client.Ui.IsShown("LoginButton"));

    servers.Game->SetFaults({});
    ExpectSignInToReachTheWorld();
}

TEST_F(ScreenFlowTest, NoMenuOpensUnderTheLoadingScreen) {
    client.Start();
    client.CreateAccount("ann");
    // The unfinished check holds the client in WorldLoading while the keys are pressed; otherwise
    // the load could be over too soon. It has to be completed below before the player can stand
    // free.
    auto& contentCheck = client.Engine.Service<content::ContentUpdateRuntimeState>();
    contentCheck.BeginStartupCheck();  // The load waits for it.
    client.Ui.Click("EnterButton");
    client.AwaitState(State::WorldLoading);
    // In the world these keys open the pause menu and the inventory. The check follows each press,
    // so a layer opened by the first key cannot be closed unnoticed by the second.
    for (const auto key : {engine::Key::Escape, engine::Key::I}) {
        client.Ui.Press(key);
        EXPECT_FALSE(ui::UiScreenRouter::Instance(client.Engine).HasOpenLayers());
    }

    contentCheck.CompleteStartupCheck();
    client.AwaitStandingFree();
}

TEST_F(ScreenFlowTest, ALostConnectionIsExplainedAndTheSameSceneIsEnteredAgain) {
    StartInWorld();
    const engine::Handle<engine::SceneObject> body = client.Player();
    servers.Game->SetFaults({.Loss = 1});
    client.AwaitText("auth.connection_lost");
    EXPECT_EQ(client.CurrentState(), State::Login);
    EXPECT_FALSE(client.IsCursorLocked());

    servers.Game->SetFaults({});
    client.Ui.ClickOverlay("Ok");
    client.Engine.StepFrames(2);
    ExpectSignInToReachTheWorld();
    // The same player object and a single terrain loader show that the scene was used again, not
    // loaded a second time beside the first.
    EXPECT_EQ(body, &client.Player());
    EXPECT_EQ(client.Engine.GetScene().FindAll<world::GeoTerrainLoader>().size(), 1u);
}

TEST(ScreenFlow, ACharacterThatBecomesActiveAfterItsSelectionTimedOutIsReleased) {
    tests::Servers servers;
    tests::WholeClient client(servers.ClientSettings());
    client.Start();
    client.CreateAccount("ann");
    auto& settings = client.Engine.Service<ClientRuntimeComposition>().Runtime().Session()->Settings();
    settings.CharacterRequestTimeoutSeconds = 1;

    // The client gives up after 1 s while the answer is held back for 1.5 s, so the character
    // becomes active when nobody waits for it any more.
    servers.Game->SetFaults({.Delay = std::chrono::milliseconds(1500)});
    client.Ui.Click("EnterButton");
    client.AwaitState(State::Login);
    // The delay is still on, so with a limit of 1 s the release would be given up before its
    // answer came.
    settings.CharacterRequestTimeoutSeconds = 10;  // For the release.
    // The log line proves that the late activation did arrive. An empty entity list alone could
    // also mean that it was still on its way.
    client.Await([&] { return client.Engine.Log.Contains("after its selection was given up"); });
    client.Await([&] { return servers.Game->Entities().empty(); });
    EXPECT_EQ(client.CurrentState(), State::Login);

    servers.Game->SetFaults({});
    client.Ui.ClickOverlay("Ok");
    client.Engine.StepFrames(2);
    client.SubmitSignIn("ann");
    client.EnterWorld();
}

TEST_F(ScreenFlowTest, AServerThatDiesIsExplainedInTheWorldAndAtSignInAndItsReturnIsUsable) {
    StartInWorld();
    // The ports are read while the old server still exists. The new one must take the same ports,
    // since the client keeps the settings it was built with.
    const sandbox::Options restart{.AuthPort = servers.Game->AuthPort(),
                                   .ZonePort = servers.Game->ZonePort(),
                                   .PasswordIterations = 1,
                                   .Land = std::make_shared<sandbox::MapGround>(tests::SampleMapFolder())};
    client.Engine.StepFor(1);
    // Seen here first, so that its absence later means it was taken away and not that it never
    // appeared.
    ASSERT_TRUE(client.Ui.Shows("Направление")) << base::Join(client.Ui.ShownTexts(), "|");
    servers.Game.reset();
    client.AwaitText("auth.connection_lost");
    EXPECT_EQ(client.CurrentState(), State::Login);
    EXPECT_FALSE(client.IsCursorLocked());
    EXPECT_FALSE(client.Ui.Shows("Направление")) << "The place of a body that is no longer played.";
    client.Ui.ClickOverlay("Ok");
    client.Engine.StepFrames(2);

    client.SubmitSignIn("ann");
    // The button becomes usable again when the attempt has ended. Only then must the status hold
    // an explanation instead of the text shown while connecting.
    client.Await([&] { return client.Ui.Get<engine::Widget>("LoginButton").IsInteractable(); });
    EXPECT_EQ(client.CurrentState(), State::Login);
    EXPECT_THAT(client.Ui.TextOf("Status"),
                testing::AllOf(testing::Not(IsEmpty()), testing::Ne(client.Text("auth.connecting"))));

    // Without a data folder the server comes back without the account.
    servers.Game.emplace(restart);
    client.CreateAccount("ann");
    client.EnterWorld();
    client.WalkForward(1);
}

TEST_F(ScreenFlowTest, RefusalsAreExplainedAndLeaveTheScreenUsable) {
    client.Start();
    EXPECT_TRUE(client.Ui.IsShown("ConsoleButton"));
    client.CreateAccount("ann");
    client.Ui.Click("CancelButton");

    client.SubmitRegistration("ann");
    client.AwaitText("auth.login_exists");
    client.Ui.Click("CancelRegistrationButton");
    client.SubmitSignIn("ann", "wrong password");
    client.AwaitText("auth.invalid_credentials");

    servers.Game->SetFaults({.Loss = 1});
    client.SubmitSignIn("ann");
    client.Engine.StepFor(11);
    client.AwaitText("auth.no_answer");
    servers.Game->SetFaults({});
    ExpectSignInToReachTheWorld();
}

TEST_F(ScreenFlowTest, AnOutdatedMapIsExplainedAtSignIn) {
    client.Start();
    // Removed first, so that nothing of the map the client started with stays beside the one
    // installed now.
    std::filesystem::remove_all(MapFolder());
    tests::InstallMap(client.Engine);
    client.SubmitRegistration("ann");
    client.AwaitText("auth.content_outdated");
    EXPECT_EQ(client.CurrentState(), State::Login);
}

TEST_F(ScreenFlowTest, AFailedLoadCanBeRetriedOrCancelled) {
    client.Start();
    client.CreateAccount("ann");
    const auto hidden = HideTheMap();
    client.Ui.Click("EnterButton");
    client.AwaitText("loading.failed");
    EXPECT_FALSE(client.IsCursorLocked());

    client.Ui.Click("CancelButton");
    client.AwaitState(State::Login);
    // Cancelling has to free the character on the server too, although the client never stood in
    // the world.
    client.Await([&] { return servers.Game->Entities().empty(); });
    client.SubmitSignIn("ann");
    client.AwaitState(State::CharacterSelection);
    client.Ui.Click("EnterButton");
    client.AwaitText("loading.failed");

    // The map must be back before the click, as the retry loads it again, this time without a new
    // sign-in.
    std::filesystem::rename(hidden, MapFolder());
    client.Ui.Click("RetryButton");
    client.AwaitStandingFree();
    client.WalkForward(1);
}

TEST(ScreenFlow, ThePhoneGetsItsTouchControlsInTheWorld) {
    tests::Servers servers;
    tests::WholeClient client(servers.ClientSettings(), {.Device = engine::DeviceKind::Phone});
    client.Start();
    EXPECT_FALSE(client.Ui.IsShown("ConsoleButton")) << "The phone has no console.";
    client.CreateAccount("ann");
    EXPECT_FALSE(client.Ui.IsShown("MobileGameplayControls"));
    client.EnterWorld();
    EXPECT_TRUE(client.Ui.IsShown("MobileGameplayControls"));
    // Unlike on the desktop, the cursor stays free in the world, so a lock is no sign of arrival
    // here.
    EXPECT_FALSE(client.IsCursorLocked());
    EXPECT_THAT(client.Engine.Log.Errors(), IsEmpty());
}

}  // namespace quarne::app
