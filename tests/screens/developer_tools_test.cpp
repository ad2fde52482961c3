/*
 * Tests the developer console, the network overlay and the coordinates panel, which are all made
 * for the desktop. Most tests use fake ports: a typed line goes to the controller, and the test
 * compares the printed answer and the calls that reached the port. Others work the same tools by
 * keys and mouse, to check who gets the input and what is visible when. The last group signs a
 * real player in to a sandbox over the sample map, so there the answers come from a server and
 * have to be waited for.
 */
#include "content/map/native_installed_map.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/scene/screen.hpp"
#include "player/bindings/desktop_input_profile_store.hpp"
#include "player/movement/field_trial.hpp"
#include "sandbox/map_ground.hpp"
#include "screens/developer/player_coordinates_panel.hpp"
#include "screens/developer/runtime_developer_ui_controller.hpp"
#include "screens/pause/pause_menu_controller.hpp"
#include "session/signed_in_client.hpp"
#include "support/fake_ports.hpp"
#include "support/screenshots.hpp"
#include "support/ui_driver.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "world/diagnostics/terrain_runtime_diagnostics.hpp"
#include "world/geo_terrain_loader.hpp"

#include <gmock/gmock.h>

namespace quarne::screens {
namespace {

using engine::Key;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr auto OverlayTitle = "ZELTO NETWORK DEBUG";

// A line to type, and what must be printed after its echo.
struct Exchange {
    std::string Line;
    testing::Matcher<std::string> Answer;
};

void ExpectAnswers(RuntimeDeveloperUiController& tools, std::initializer_list<Exchange> exchanges) {
    for (const auto& [line, answer] : exchanges) {
        // Clearing first makes the console text start with this line's echo, so that the rest of
        // it is the answer alone.
        tools.Execute("clear");
        tools.Execute(line);
        const auto echo = "> " + line + "\n";
        // Has to be an ASSERT: if the text were shorter than the echo, substr below would throw.
        // It leaves only this helper, and the test goes on.
        ASSERT_THAT(tools.ConsoleText(), StartsWith(echo));
        EXPECT_THAT(tools.ConsoleText().substr(echo.size()), answer) << line;
    }
}

class DeveloperTools : public testing::Test {
protected:
    // The members below are already made when this runs, so the tools exist before the character
    // enters the world.
    DeveloperTools() {
        port->EnterWorld(7);
        game.Service<player::DesktopInputContextState>().SetWorldState(port);
        game.StepFrame();
    }

    void OpenConsole() {
        // A real key press gives both a key and a character. Both are sent, so that a backquote
        // left in the input field would spoil the commands typed after it.
        tests::Send(game, {engine::KeyEvent{Key::Backquote}, engine::TextEvent{"`"}});
        tests::Release(game, Key::Backquote);
    }

    std::string OverlayText() const { return base::Join(driver.ShownTexts(), "\n"); }

    // The order matters: the driver, the tools and the router are made from the port and the
    // engine above them.
    std::shared_ptr<tests::FakePorts> port = std::make_shared<tests::FakePorts>();
    tests::TestEngine game;
    tests::UiDriver driver{game};
    RuntimeDeveloperUiController& tools = *RuntimeDeveloperUiController::EnsureCreated(game, port);
    ui::UiScreenRouter& router = ui::UiScreenRouter::Instance(game);
};

TEST_F(DeveloperTools, MalformedCommandsExplainThemselvesAndSendNothing) {
    const auto* tpUsage = "Usage: tp <x> <z> [yawDegrees] | tp center";
    // Each number has its own flaw: 1e39 is beyond the range of a float, and 1.0,5 has its comma
    // after the decimal point. "tp CENTER" gets as far as the map check, so case does not matter.
    // A tab does not separate words, which makes "tp\t1" an unknown command, while any number of
    // leading slashes is dropped.
    ExpectAnswers(tools, {{"tp 1", tpUsage},
                          {"tp 1 2 3 4", tpUsage},
                          {"tp 1 north", tpUsage},
                          {"tp 1 2 NaN", tpUsage},
                          {"tp 1e39 2", tpUsage},
                          {"tp 1.0,5 2", tpUsage},
                          {"tp center 2", tpUsage},
                          {"tp CENTER", "tp center: native map is not mounted."},
                          {"terrain watch", "Usage: /terrain watch on|off"},
                          {"terrain sand", "Usage: /terrain [verbose|logs|dump|watch on|off]"},
                          {"where", "Local player is not materialized."},
                          {"move test", "Local player movement bridge is missing."},
                          {"tp\t1 2", "Unknown command. Use /help."},
                          {"///HeLp", StartsWith("/help  /net")}});
    EXPECT_THAT(port->Calls, IsEmpty());

    // A blank line is not even echoed. One with only slashes is echoed, trimmed, but gets no
    // answer.
    for (const auto* line : {"clear", "   ", " // "})
        tools.Execute(line);
    EXPECT_EQ(tools.ConsoleText(), "> //");
}

TEST_F(DeveloperTools, RequestsCarryWhatWasTyped) {
    // "tp center" takes its target from the mounted map, and without one it would only print an
    // error.
    tests::InstallMap(game);
    std::string error;
    ASSERT_TRUE(game.Service<content::NativeInstalledMap>().TryMount("world-1", error)) << error;

    // Commas may group thousands, so 1,000 is 1000, and -2.5e1 is -25. The yaw is typed in degrees
    // but sent in radians: 90 becomes 1.571. Teleports and server commands share one count of
    // requests, hence request=3 for the third line. A server command loses its slash and its extra
    // spaces but keeps its case.
    ExpectAnswers(
        tools, {{"tp 1,000 -2.5e1 +90", "tp requested: x=1000.00 z=-25.00 yaw=90.0 request=1 (Y resolved by server)"},
                {"tp center", StartsWith("tp requested: x=512.00 z=512.00 yaw=0.0")},
                {"/Access  Grant   Bob", "server command requested: request=3"},
                {"resync", "Replication resync requested."}});
    EXPECT_THAT(port->Calls,
                ElementsAre("RequestDeveloperTeleport(1000, 0, -25, 1.571)", "RequestDeveloperTeleport(512, 0, 512, 0)",
                            "RequestDeveloperConsoleCommand(Access Grant Bob)", "RequestFullReplicationResync()"));
}

TEST_F(DeveloperTools, NoFailureIsReportedAsSuccess) {
    // From here on the port refuses each request, and the reason must be printed in place of a
    // success.
    port->RequestError = "Gone.";
    ExpectAnswers(tools, {{"tp 1 2", "tp ERROR: Gone."},
                          {"water", "server command ERROR: Gone."},
                          {"resync", "ERROR: Gone."},
                          {"terrain watch on", StartsWith("terrain diagnostics ERROR: ")}});

    // Takes the runtime away from tools that are already running, as opposed to a port that fails.
    tools.Initialize(nullptr);
    ExpectAnswers(tools, {{"tp 1 2", "tp: character is not active."},
                          {"water", "server console: character is not active."},
                          {"net", "ZELT runtime is missing."},
                          {"resync", "ZELT runtime is missing."}});
    // The old port is still alive and can raise events, but the tools must no longer listen to it.
    port->DeveloperConsoleCommandAccepted().Raise({"late"});
    EXPECT_THAT(tools.ConsoleText(), Not(HasSubstr("late")));
}

TEST_F(DeveloperTools, TerrainCommandsReachTheDiagnostics) {
    world::TerrainRuntimeDiagnostics::Install(game);
    // No streamer or camera exists in this scene, so the reports must cope with their absence. The
    // dump comes last because its answer is read again below.
    ExpectAnswers(tools, {{"terrain", HasSubstr("streamer=missing")},
                          {"terrain Verbose", HasSubstr("streamer=missing")},
                          {"camera", HasSubstr("cameras=0")},
                          {"terrain watch ON", "terrain watch=on"},
                          {"terrain logs", HasSubstr("watch=on")},
                          {"terrain dump", StartsWith("terrain dump: ")}});
    const auto& text = tools.ConsoleText();
    // The dump's answer ends in the path of the written file. The first slash in the text is taken
    // as its start, which holds only where absolute paths begin with one.
    EXPECT_THAT(base::ReadText(text.substr(text.find('/'))), HasSubstr("ZELTO TERRAIN DIAGNOSTICS"));
}

TEST_F(DeveloperTools, PrintsEachAnswerOnceAndKeepsTheNewestLines) {
    // The tools must outlive a change of scene, and a second EnsureCreated must find them, not add
    // another set with its own subscriptions and pause menu.
    game.GetScene().Load("GameScene");
    game.StepFrame();
    EXPECT_EQ(RuntimeDeveloperUiController::EnsureCreated(game, port), &tools);
    EXPECT_EQ(game.GetScene().FindAll<PauseMenuController>().size(), 1U);

    tools.Execute("clear");
    // Nothing is expected in the console for this rejection, only for that of the teleport after
    // it.
    port->RequestRejected().Raise({protocol::MessageKind::DeveloperConsoleCommandRejected, 4});
    port->RequestRejected().Raise({protocol::MessageKind::DeveloperTeleportRejected, 5});
    // Output that is blank once trimmed is replaced by a note, so that the command is still seen
    // to have finished.
    port->DeveloperConsoleCommandAccepted().Raise({" \n"});
    EXPECT_EQ(tools.ConsoleText(), "tp REJECTED: Malformed request=5\nserver command completed (no output).");

    std::string flood = "1";
    // With "1" this makes 300 lines, of which the newest 250 stay: 51 to 300. The two messages
    // printed before are pushed out as well.
    for (int number = 2; number <= 300; ++number)
        flood += base::Format("\r\n{0}", number);
    port->DeveloperConsoleCommandAccepted().Raise({flood});
    EXPECT_THAT(tools.ConsoleText(), AllOf(StartsWith("51\n52\n"), EndsWith("299\n300")));
}

TEST_F(DeveloperTools, TheConsoleIsWorkedByKeysAndMouse) {
    OpenConsole();
    EXPECT_TRUE(router.IsGameplayInputBlocked());
    // The console blocks the player's input but does not pause the game.
    EXPECT_EQ(game.Time().Scale, 1);

    // In the last way Tab moves the focus from the field to the button. "lost" must then go
    // nowhere, and Space presses the button.
    const std::function<void()> waysToSend[] = {
        [&] { driver.Press(Key::Enter); },
        [&] {
            driver.ClickOverlay(ConsoleWindow::SendName);
            game.StepFrames(2);
        },
        [&] { driver.Press(Key::NumpadEnter); },
        [&] {
            driver.Press(Key::Tab);
            driver.Type("lost");
            driver.Press(Key::Space);
        },
    };
    for (const auto& send : waysToSend) {
        port->Calls.clear();
        // The field is not clicked or cleared between rounds, so each way of sending must leave it
        // empty and ready for typing. The word comes in pieces, as keystrokes would over several
        // frames.
        for (const auto* keystroke : {"wa", "t", "er"})
            driver.Type(keystroke);
        send();
        EXPECT_THAT(port->Calls, ElementsAre("RequestDeveloperConsoleCommand(water)")) << tools.ConsoleText();
    }

    game.StepFrame();
    // This text must be thrown away on closing: the console is opened again below, and "where" has
    // to arrive without it.
    driver.Type("never sent");
    driver.Press(Key::Escape);
    EXPECT_FALSE(router.HasOpenLayers());
    EXPECT_FALSE(game.Service<engine::Input>().IsEnteringText());
    OpenConsole();
    driver.Type("where");
    driver.Press(Key::Enter);
    EXPECT_THAT(tools.ConsoleText(), EndsWith("> where\nLocal player is not materialized."));
}

TEST_F(DeveloperTools, TheOverlayShowsOnlyInGameplayWhileItsKeyIsHeld) {
    OpenConsole();
    // The key is held from here on while the console covers the game, where Tab has another use.
    tests::Hold(game, Key::Tab);
    EXPECT_FALSE(driver.Shows(OverlayTitle));
    port->Stage = "first";
    // Closing the console brings up the overlay at once, without a new press of the key that is
    // still held.
    driver.Press(Key::Escape);
    EXPECT_TRUE(driver.Shows("stage=first"));

    port->Stage = "second";
    // The text is refreshed at intervals, not in each frame: after 0.1 s it is still the old one,
    // and after 0.25 s in all it is the new one.
    game.StepFor(0.1);
    EXPECT_TRUE(driver.Shows("stage=first"));
    game.StepFor(0.15);
    EXPECT_TRUE(driver.Shows("stage=second"));

    // Tab is still down, but it no longer has this action, so the overlay must go.
    game.Service<player::DesktopInputProfileStore>().Set(player::DesktopInputContext::Gameplay,
                                                         player::DesktopContextAction::ToggleDiagnostics, Key::F3);
    game.StepFrame();
    EXPECT_FALSE(driver.Shows(OverlayTitle));
    tests::Hold(game, Key::F3);
    EXPECT_TRUE(driver.Shows(OverlayTitle));
    // F3 stays held; the open pause layer alone is what hides the overlay.
    router.Open(ui::UiLayerIds::Pause);
    game.StepFrame();
    EXPECT_FALSE(driver.Shows(OverlayTitle));
}

TEST_F(DeveloperTools, TheOverlayKeepsTheNewestEventsThatFit) {
    port->ContentChecksum = std::string(64, 'c');
    // The latest tick shown is the highest of all entities, 90, and not that of the last one.
    port->World = {{1, {.LastTick = 90}}, {2, {.LastTick = 30}}};
    game.Create().Add<world::GeoTerrainLoader>().ConfigureRuntime("http://geo/", "isle", nullptr, {}, {}, 513, 256);
    // One more than the 18 events that are kept, so the first is gone and the list starts at event
    // 2. The blank ones in between must not take up places.
    for (int number = 1; number <= 19; ++number) {
        port->StatusChanged().Raise(base::Format(" event {0} ", number));
        port->StatusChanged().Raise(" ");
    }
    tests::Hold(game, Key::Tab);
    EXPECT_THAT(
        OverlayText(),
        AllOf(HasSubstr("in_world=True active_entity=7\n"), HasSubstr("checksum=cccccccccccccccc…\ngeo=idle "),
              HasSubstr("geo_url=http://geo/locations/isle/manifest.json\nreplicated_entities=2 latest_tick=90"),
              HasSubstr("events:\nevent 2\n"), EndsWith("event 19")));

    // On a lower screen fewer lines fit, and the oldest events have to give way, not the newest.
    game.Service<engine::Screen>().Size.y = 400;
    game.StepFrame();
    EXPECT_THAT(OverlayText(), AllOf(Not(HasSubstr("event 2\n")), EndsWith("event 18\nevent 19")));
}

TEST_F(DeveloperTools, TheCoordinatesFollowThePlayerAndYieldToF4AndToLargeWindows) {
    PlayerCoordinatesPanel::Install(game);
    // Installed twice on purpose: a second panel would show its text twice and fail the exact
    // match below.
    PlayerCoordinatesPanel::Install(game);
    game.StepFrame();
    auto& player = game.Create();
    player.SetTag("Player");
    player.SetPosition({1.26f, -2, 3});
    player.SetRotation(engine::YawRotation(-90));
    // The player is looked for only at intervals, so after 0.3 s the panel may still be empty, but
    // after 0.6 s it must have found them.
    game.StepFor(0.3);
    EXPECT_THAT(driver.ShownTexts(), IsEmpty());
    game.StepFor(0.3);
    // Values are rounded to one decimal, 1.26 to 1.3, and a yaw of -90 is brought into the range
    // from 0 as 270.
    EXPECT_THAT(driver.ShownTexts(), ElementsAre("X: 1.3   Y: -2.0   Z: 3.0   Направление: 270°"));
    // Rounds up to 360, which must be shown as 0.
    player.SetRotation(engine::YawRotation(359.8f));
    game.StepFrame();
    EXPECT_TRUE(driver.Shows("Направление: 0°"));

    // The panel gives way to the overlay first and then to the layer that Escape opens. The second
    // Escape closes that layer, so that F4 alone decides what follows.
    tests::Hold(game, Key::Tab);
    EXPECT_FALSE(driver.Shows("Направление"));
    tests::Release(game, Key::Tab);
    driver.Press(Key::Escape);
    EXPECT_FALSE(driver.Shows("Направление"));
    driver.Press(Key::Escape);
    driver.Press(Key::F4);
    EXPECT_THAT(driver.ShownTexts(), IsEmpty());
    driver.Press(Key::F4);
    EXPECT_TRUE(driver.Shows("Направление"));

    player.Destroy();
    game.StepFrame();
    EXPECT_THAT(driver.ShownTexts(), IsEmpty());
}

TEST(DeveloperToolsOnAPhone, AreNotCreated) {
    tests::TestEngine phone({.Device = engine::DeviceKind::Phone});
    PlayerCoordinatesPanel::Install(phone);
    EXPECT_EQ(RuntimeDeveloperUiController::EnsureCreated(phone, std::make_shared<tests::FakePorts>()), nullptr);
    // No object at all may be left in the scene, not even a hidden one.
    EXPECT_EQ(phone.GetScene().ObjectCount(), 0U);
}

/// The real player on the sample map, signed in to the sandbox.
class DeveloperToolsInTheSandbox : public testing::Test {
protected:
    // The player keeps walking while the answer is awaited. The text is looked for in the whole
    // console, so an older answer would end the wait at once unless the console is cleared first.
    void Await(std::string_view printed) {
        client.Await([&] {
            trial.CoverGround();
            return tools.ConsoleText().find(printed) != std::string::npos;
        });
    }

    // Comes first because the engine, the ports and the player that the members below use belong
    // to it.
    tests::SignedInClient client{
        tests::StartSandbox({.Land = std::make_shared<sandbox::MapGround>(tests::SampleMapFolder())})};
    tests::TestEngine& game = client.Engine;
    tests::FieldTrial trial{game, client.LocalPlayer, client.Ports.World, 60,
                            [this](double seconds) { game.StepFrame(seconds); }};
    RuntimeDeveloperUiController& tools = *RuntimeDeveloperUiController::EnsureCreated(game, client.Ports.Developer);
};

TEST_F(DeveloperToolsInTheSandbox, EveryServerCommandIsAnswered) {
    // These are only parts of the answers, and none occurs in its own command, so the echo cannot
    // pass for the answer. The teleport to X = 2,000,000 is well formed and does get sent; it is
    // the server that refuses it.
    const std::pair<const char*, const char*> exchanges[] = {
        {"whoami", "name=Ann"},
        {"water", "depth=0.00"},
        {"speed x2", "does not model speed changes"},
        {"effect haste", "does not model status effects"},
        {"access grant Bob", "does not model access rights"},
        {"permissions", "does not model access rights"},
        {"tp 2000000 0", "tp REJECTED: Malformed"},
        {"tp 4230 4200 270", "tp OK -> x=4230.00 "},
    };
    for (const auto& [line, answer] : exchanges) {
        tools.Execute("clear");
        tools.Execute(line);
        Await(answer);
    }
    // Builds on the teleport that ended the list above, whose position and yaw "where" must now
    // report. The order counts here too: the first "move test" starts a run, the second is refused
    // because of it, and the last status finds it still running.
    ExpectAnswers(tools, {{"where", AllOf(StartsWith("x=4230.00 "), EndsWith(" z=4200.00 yaw=270.0"))},
                          {"net", StartsWith("state=CharacterActive ")},
                          {"move diag ON", HasSubstr("verbose=ON")},
                          {"move diag off", HasSubstr("verbose=OFF")},
                          {"move diag loud", "Usage: move diag on|off|status"},
                          {"move diag", "Usage: move diag on|off|status | move test | move test status"},
                          {"move test status", StartsWith("movement test=IDLE last=''\nMOVE DEBUG")},
                          {"move test", StartsWith("Automated movement probe started.")},
                          {"move test", StartsWith("Movement test could not start")},
                          {"move test status", StartsWith("movement test=RUNNING last='/")}});
}

TEST_F(DeveloperToolsInTheSandbox, ARealSnapshotLeavesRoomForTheNewestEvent) {
    tests::EnableGraphics(game);
    PlayerCoordinatesPanel::Install(game);
    // Fills the console with long answers, so that the pictures of it below show a full one.
    for (const auto* line : {"help", "net", "whoami", "move diag status", "tp 4230 4200 270"})
        tools.Execute(line);
    Await("tp OK");
    // As many events as the overlay keeps, so the list is at its longest when it has to fit.
    for (int number = 1; number <= 18; ++number)
        client.Ports.Developer->StatusChanged().Raise(base::Format("event {0}", number));

    tests::UiDriver driver(game);
    for (const auto& size : {engine::Int2(1280, 720), engine::Int2(1920, 1080)}) {
        game.Service<engine::Screen>().Size = size;
        tests::Hold(game, Key::Tab);
        tests::SaveScreenshot(tests::CaptureFrame(game), base::Format("network-overlay-{0}", size.y));
        // On the lower screen the real, longer report leaves less room, and the newest event must
        // still be there. The pictures are only saved; this line is what decides.
        EXPECT_TRUE(driver.Shows("event 18"));
        // The overlay's key is let go before the console opens, so that each picture shows one
        // tool alone.
        tests::Release(game, Key::Tab);

        driver.Press(Key::Backquote);
        game.StepFrame();
        driver.Type("/tp center");
        tests::SaveScreenshot(tests::CaptureFrame(game), base::Format("console-{0}", size.y));
        driver.Press(Key::Escape);
    }
}

}  // namespace
}  // namespace quarne::screens
