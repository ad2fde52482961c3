/*
 * Drives the loading screen with a fake session and a fake world, frame by frame. The screen
 * receives both fakes and a cancel callback as its dependencies; a test then raises session or
 * world events, steps the engine and reads the visible texts through the UI driver. The log behind
 * the screen is tested by itself, and the last test goes through the screen setups to check that
 * long messages fit.
 */
#include "shell/loading/game_loading_screen.hpp"

#include "screens/screen_checks.hpp"
#include "shell/localization/game_localization.hpp"
#include "support/fake_ports.hpp"
#include "support/fake_world.hpp"
#include "support/ui_driver.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

struct LoadingScreenTest : testing::Test {
    LoadingScreenTest() {
        engine.Service<GameLocalization>().SetLanguage("en");
        GameLoadingScreen::ConfigureDependencies(engine, {&session, &world, nullptr, [this] { ++cancels; }});
    }
    // The session has to be in the world before the screen is shown for it; the frame stepped
    // afterwards lets the screen act on that.
    void EnterWorld() {
        session.EnterWorld();
        GameLoadingScreen::ShowForAuthenticatedWorld(engine);
        engine.StepFrame();
    }

    // The screen is given pointers to the fakes and a callback that counts here, so these members
    // stand before the engine and are destroyed after it.
    tests::FakePorts session;
    tests::FakeWorld world;
    int cancels = 0;
    tests::TestEngine engine;
    tests::UiDriver ui{engine};
};

}  // namespace

TEST(LoadingScreenLog, TidiesLinesAndHidesTechnicalOnesFromTheCompactTail) {
    // Room for four lines. The two forms of "first" become one entry and the empty line adds none,
    // so five entries remain and the oldest, "dropped", has to go.
    LoadingScreenLog log(4);
    for (const char* line :
         {"dropped", "[12:00] first", " first ", "[TAG]", "", "bad CHECKSUM", "[x] [CLIENT ERROR] no"})
        log.Add(line);
    EXPECT_EQ(log.BuildDetailed(9), "• first\n• [TAG]\n• bad CHECKSUM\n• Ошибка: no");
    // Technical lines are skipped before the tail is counted: "bad CHECKSUM" takes up none of the
    // two places, and "[TAG]" moves in.
    EXPECT_EQ(log.BuildCompact(2), "• [TAG]\n• Ошибка: no");
}

TEST_F(LoadingScreenTest, OnlyStageLinesBecomeTheStatusWhileSigningIn) {
    GameLoadingScreen::ShowForAuthentication(engine, "");
    session.StatusChanged().Raise("WAIT authentication");
    // This message reaches the log with a "NET: " prefix but must leave the status as it was.
    session.StatusChanged().Raise("Auth candidate 1/2");
    engine.StepFrame();
    EXPECT_EQ(ui.TextOf("Status"), "WAIT authentication");
    EXPECT_TRUE(ui.Shows("NET: Auth candidate 1/2"));
}

TEST_F(LoadingScreenTest, LoadsAnewAlsoWhenTerrainWasLoadedAndThenFadesAway) {
    world.Loaded = true;
    EnterWorld();
    // Terrain that is already loaded does not spare the reload: entering asks for exactly one.
    EXPECT_EQ(world.Reloads, 1);
    // 0.125 is 12.5 percent, which is shown as 12.
    world.TerrainProgressChanged().Raise(0.125f);
    EXPECT_EQ(ui.TextOf("Percentage"), "12%");

    world.FinishLoad();
    engine.StepFor(1.2);
    EXPECT_EQ(ui.TextOf("Percentage"), "100%");
    engine.StepFor(0.5);
    EXPECT_FALSE(ui.IsShown("LoadingCard"));
}

TEST_F(LoadingScreenTest, ACompositionFailureIsShownAndRetryComposesAgain) {
    world.CompositionError = "No camera.";
    EnterWorld();
    EXPECT_TRUE(ui.Shows("World composition bootstrap failed: No camera."));
    EXPECT_THAT(ui.TextProblems(), testing::IsEmpty());
    // A failed composition stops the entry before the terrain is asked for, so the retry below
    // accounts for the only reload.
    EXPECT_EQ(world.Reloads, 0);

    world.CompositionError.clear();
    ui.Click("RetryButton");
    EXPECT_EQ(world.Reloads, 1);
    EXPECT_FALSE(ui.IsShown("RetryButton"));
}

TEST_F(LoadingScreenTest, EscapeCancelsOnlyAfterAFailure) {
    // With no world available the screen first waits, and Escape does nothing during the wait.
    // Only after 10.1 seconds is the cancel button checked for.
    world.Available = false;
    EnterWorld();
    ui.Press(engine::Key::Escape);
    EXPECT_EQ(cancels, 0);

    engine.StepFor(10.1);
    ASSERT_TRUE(ui.IsShown("CancelButton"));
    ui.Press(engine::Key::Escape);
    // A second press must not run the cancel callback again.
    ui.Press(engine::Key::Escape);
    EXPECT_EQ(cancels, 1);
}

TEST(LoadingLayout, AllTextFitsOnEveryScreenInEveryLanguage) {
    for (const auto& setup : tests::ScreenSetups) {
        tests::FakePorts session;
        tests::FakeWorld world;
        tests::TestEngine engine({.Device = setup.Device});
        GameLoadingScreen::ConfigureDependencies(engine, {&session, &world, nullptr, [] {}});
        setup.ApplyTo(engine);

        GameLoadingScreen::ShowForAuthentication(engine, "");
        // A long stage line and, further down, a long failure message put the layout under strain
        // in both phases of loading.
        session.StatusChanged().Raise("Network stage: auth_request; endpoint=127.0.0.1:7777; attempt 1/3");
        setup.ExpectAllTextFits(engine, "signing-in");

        session.EnterWorld();
        GameLoadingScreen::ShowForAuthenticatedWorld(engine);
        world.FailLoad("Map package 'sample' could not be mounted: the descriptor names revision 7, the server 9.");
        setup.ExpectAllTextFits(engine, "world-load-failed");
        GameLoadingScreen::HideForCharacterSelection(engine);
    }
}

}  // namespace quarne::shell
