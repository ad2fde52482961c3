#include "app/whole_client.hpp"

#include "content/updates/content_update_runtime_state.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "player/replication/replicated_entity_view.hpp"

#include <gmock/gmock.h>

namespace quarne::app {
namespace {

using State = tests::WholeClient::State;

/// The servers keep their accounts in a folder, so that they know the player again once they are back.
struct ServerDeath : testing::Test {
    void ExpectSignInToReachTheWorld() {
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);
    }

    /// Waits until the client is back at the sign-in screen and says why, then dismisses the explanation.
    void AwaitTheWayBack() {
        const std::array explanations{client.Text("auth.connection_lost"), client.Text("auth.no_answer")};
        client.Await([&] {
            if (client.Ui.IsShown("RetryButton"))
                client.Ui.Click("CancelButton");
            return client.CurrentState() == State::Login &&
                   std::ranges::any_of(explanations, [&](const auto& text) { return client.Ui.Shows(text); });
        });
        if (client.Engine.Service<engine::Overlay>().FindControl("Ok"))
            client.Ui.ClickOverlay("Ok");
        client.Engine.StepFrames(2);
    }

    tests::TemporaryFolder accounts;
    tests::Servers servers{{.DataFolder = accounts.Path()}};
    quarne::tests::WholeClient client{servers.ClientSettings()};
};

}  // namespace

TEST_F(ServerDeath, InAnyStateLeavesTheWayToTheWorldOpenOnceTheServerIsBack) {
    struct Case {
        const char* State;
        std::function<void()> Reach;
        std::function<void()> Then;
    };
    auto& contentCheck = client.Engine.Service<content::ContentUpdateRuntimeState>();
    const std::vector<Case> cases{
        {"signing in", [&] {}, [&] { client.SubmitSignIn("ann"); }},
        {"choosing a character", [&] { client.SubmitSignIn("ann"); client.AwaitState(State::CharacterSelection); },
         [&] { client.Ui.Click("EnterButton"); }},
        {"loading the world",
         [&] {
             client.SubmitSignIn("ann");
             client.AwaitState(State::CharacterSelection);
             contentCheck.BeginStartupCheck();  // The load waits for it.
             client.Ui.Click("EnterButton");
             client.AwaitState(State::WorldLoading);
         },
         [&] { contentCheck.CompleteStartupCheck(); }},
        {"in the world", [&] { client.SubmitSignIn("ann"); client.EnterWorld(); }, [&] {}},
    };
    client.Start();
    client.CreateAccount("ann");
    client.Ui.Click("CancelButton");
    client.AwaitState(State::Login);

    for (const auto& each : cases) {
        SCOPED_TRACE(each.State);
        each.Reach();
        servers.Game.reset();
        each.Then();
        AwaitTheWayBack();
        servers.Revive();
        ExpectSignInToReachTheWorld();
        client.LeaveThroughPauseMenu();
    }
}

namespace {

/// A data folder as one visit to the world leaves it.
const base::Path& PlayedFolder(tests::Servers& servers) {
    static const tests::TemporaryFolder played;
    static const bool once = [&] {
        tests::WholeClient client{servers.ClientSettings()};
        client.Start();
        client.CreateAccount("ann");
        client.EnterWorld();
        client.LeaveThroughPauseMenu();
        std::filesystem::copy(client.Engine.Data.Path(), played.Path(), std::filesystem::copy_options::recursive);
        return true;
    }();
    (void)once;
    return played.Path();
}

struct DamagedFile : testing::TestWithParam<const char*> {
    static void SetUpTestSuite() { servers.emplace(); }
    static void TearDownTestSuite() { servers.reset(); }

    static std::optional<tests::Servers> servers;
};
std::optional<tests::Servers> DamagedFile::servers;

}  // namespace

/// Settings, preferences and bindings are the player's own: what the file held must still be in the data folder.
/// Content is the server's, and the content check puts it right.
TEST_P(DamagedFile, CostsNeitherTheWayToTheWorldNorWhatTheFileHeld) {
    const std::string name = GetParam();
    const auto original = base::ReadText(PlayedFolder(*servers) / name);
    const std::vector<std::pair<const char*, std::string>> damages{
        {"empty", ""},
        {"truncated", original.substr(0, original.size() / 2)},
        {"garbage", std::string("\x89\0\xff{{\"\x01garbage", 14)},
        {"of the wrong shape", R"([1, "two", {"three": null}, [[]]])"},
    };
    const bool ownedByThePlayer = !name.starts_with("QuarneGame/Content/");

    for (const auto& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        tests::WholeClient client{servers->ClientSettings()};
        std::filesystem::copy(PlayedFolder(*servers), client.Engine.Data.Path(),
                              std::filesystem::copy_options::recursive);
        base::WriteAtomically(client.Engine.Data / name, content);

        StartClient(client.Engine);
        client.AwaitState(State::Login);
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);

        if (!ownedByThePlayer) {
            EXPECT_EQ(base::ReadText(client.Engine.Data / name), original) << "The content check repairs it.";
        } else if (!content.empty()) {
            bool kept = false;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(client.Engine.Data.Path()))
                kept |= entry.is_regular_file() && base::ReadText(entry.path()) == content;
            EXPECT_TRUE(kept) << "What the file held is gone.";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile,
                         testing::Values("game-settings.json", "preferences.json", "input/gameplay.bindings.json",
                                         "input/menu.bindings.json", "QuarneGame/Content/maps-world-1/installed-state.json",
                                         "QuarneGame/Content/maps-world-1/map_package.json",
                                         "QuarneGame/Content/maps-world-1/index/0.index",
                                         "QuarneGame/Content/maps-world-1/partitions/28.tile",
                                         "QuarneGame/Content/resources/installed-state.json",
                                         "QuarneGame/Content/resources/pack-surfaces.bundle"));

TEST(ServerNonsense, DamagedDatagramsAndAZoneOfTheLargestCrowdLeaveTheGameWhole) {
    struct Case {
        const char* Fault;
        sandbox::Options Options;
    };
    const std::vector<Case> cases{
        {"a third of the datagrams followed by a damaged copy", {.Faults = {.Damaged = 0.3}}},
        {"as many others in the zone as one batch can hold", {.Crowd = 16'384}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Fault);
        tests::Servers servers(each.Options);
        tests::WholeClient client{servers.ClientSettings()};
        client.Start();
        client.CreateAccount("ann");
        client.EnterWorld();
        client.WalkForward(2);
        client.LeaveThroughPauseMenu();
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);
        if (each.Options.Crowd > 0)
            EXPECT_GT(client.Engine.GetScene().FindAll<player::ReplicatedEntityView>().size(), 1'000u);
    }
}

}  // namespace quarne::app
