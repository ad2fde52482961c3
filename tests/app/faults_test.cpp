#include "app/whole_client.hpp"

#include "content/updates/content_update_runtime_state.hpp"
#include "engine/canvas/overlay/overlay.hpp"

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
    tests::WholeClient client{servers.ClientSettings()};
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

}  // namespace quarne::app
