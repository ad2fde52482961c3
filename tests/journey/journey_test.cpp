/*
 * Plays whole sessions with the real client and server programs, from registration to a closed
 * window. The client is worked by keys and clicks at surveyed places. What it achieves is checked
 * from outside: in its log, in its picture, in what the server has saved, and through a second
 * player who sees it move. The steps lean on one another, so each leaves the client ready for the
 * next, with consoles and panels closed again. After each test the server must end cleanly too.
 */
#include "journey/bystander.hpp"
#include "journey/landmarks.hpp"
#include "sandbox/map_ground.hpp"
#include "support/installed_map.hpp"
#include "support/secret_service.hpp"

#include <csignal>
#include <gmock/gmock.h>

namespace quarne::tests {
namespace {

using testing::HasSubstr;

constexpr const char* Account = "vera";
// Also searched for in files and logs, so it has to be a text that would not turn up there by
// chance.
constexpr const char* Password = "correct-horse-7";

/// In metres: dry land north of the spawn point, a step from the lake.
float ShoreZ() {
    const sandbox::MapGround ground(SampleMapFolder());
    auto place = ground.SpawnPoint();
    // Looks 1000 mm ahead and stops before the first spot at height 0 or below. The result is
    // therefore still land, with water at most one metre further on.
    while (ground.HeightAt({place.X, place.Z + 1000}) > 0)
        place.Z += 1000;
    return static_cast<float>(place.Z) / 1000;
}

std::vector<base::Path> FilesThatHold(std::string_view piece, const base::Path& folder) {
    std::vector<base::Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Directories are passed over, and files are searched as raw text whatever their format.
        if (entry.is_regular_file() && base::ReadText(entry).find(piece) != std::string::npos)
            files.push_back(entry);
    }
    return files;
}

/// The real programs, from an empty data folder.
struct Journey : testing::Test {
    void StartAsNewPlayer(std::string_view program, engine::DeviceKind device) {
        client.Launch(program);
        client.AwaitScreen("Login");
        // The places to click depend on the size of the window, which is known only once it is
        // there.
        marks = Survey(device, client.Desktop.Picture().Size);

        client.Click(marks.Register);
        client.Type(Account);
        client.Press("Tab");
        client.Submit(Password);
        // The form wants the password a second time.
        client.Submit(Password);
        client.AwaitScreen("CharacterSelection");

        // A name outside ASCII, which has to survive the keyboard, the network and the server's
        // file.
        client.Submit("Вера");
        client.AwaitLog("Character created");
        EXPECT_TRUE(server.HasSaved("\"Вера\""));
        EnterWorld();
    }

    // Gives the server an account with a character while the real client's data folder knows
    // nothing of it. The server must be running, as each step waits for its answer.
    void CreateAccountElsewhere() const {
        TestClient elsewhere(server.AuthPort());
        elsewhere.Register(Account, Password);
        elsewhere.Join(elsewhere.Login(Account, Password).Answer.value());
        ASSERT_TRUE(elsewhere.Create("Vera").Answer);
    }

    void TypeAccountAndPassword() {
        client.Type(Account);
        client.Press("Tab");
        client.Submit(Password);
    }

    void EnterWorld() {
        client.Press("Return");
        client.AwaitScreen("InWorld");
    }

    void HoldForwardUntil(std::string_view what, const ClientProgram::Condition& condition) {
        client.Do({"keydown", "w"});
        client.Await(what, condition);
        // Released once the condition holds, so that the walk does not run on into the next step.
        client.Do({"keyup", "w"});
    }

    void Walk(const Bystander& witness) {
        // The start is taken as the lambda is made, before the key goes down. Taken later, it
        // could already include part of the walk.
        HoldForwardUntil("walking", [&, start = witness.OthersPlace()] { return witness.OthersPlace() != start; });
    }

    void Teleport(float x, float z) {
        client.Press("grave");
        client.Submit(base::Format("tp {0} {1}", x, z));
        // The server's consent comes before the console closes, so the caller can count on the new
        // place.
        client.AwaitLog("Developer teleport accepted");
        client.Press("Escape");
    }

    void SeeComeAndGo(Bystander& neighbour) {
        const auto showsGrass = [&] {
            const auto picture = client.Desktop.Picture();
            const engine::Int2 spot(marks.Neighbour);
            // The mark's height is turned over to find the row: in a picture 720 high, a y of 100
            // reads row 620.
            const auto pixel = picture.Pixels.at((picture.Size.y - spot.y) * picture.Size.x + spot.x);
            return pixel.g > pixel.r && pixel.g > pixel.b;
        };
        // Grass must be seen first, or the wait for something else in that spot would prove
        // nothing.
        client.Await("the meadow", showsGrass);
        neighbour.StandAt(NeighbourOffset);
        client.Await("the other player to be drawn", std::not_fn(showsGrass));
        neighbour.StandAt(-NeighbourOffset);
        client.Await("the other player to step aside", showsGrass);
    }

    void Swim(const Bystander& witness) {
        Teleport(SampleSpawnX, ShoreZ());
        // Must be false on the shore, so that swimming can only come from the steps that follow.
        EXPECT_FALSE(witness.SeesOtherSwim());
        HoldForwardUntil("swimming", [&] { return witness.SeesOtherSwim(); });
        // Returns to land, where the next steps take place.
        Teleport(SampleSpawnX, SampleSpawnZ);
    }

    void MoveAnItem() {
        const auto isMoved = [&] { return server.HasSaved("\"slot\": 23"); };
        // If the slot were filled from the start, the wait below would succeed without a single
        // drag.
        ASSERT_FALSE(isMoved());
        client.Press("i");
        // Success is read from what the server has saved, which the client's own frames say
        // nothing about. Hence the drag is repeated until it shows.
        client.Repeat("the item to move", [&] { client.Drag(marks.FirstSlot, marks.LastSlot); }, isMoved);
        client.Press("Escape");
    }

    void Build() {
        client.Press("b");
        client.Click(marks.FirstBuildEntry);
        const auto lookLowerAndClick = [&] {
            // The first spot may not be free, so each try aims 20 pixels lower than the one
            // before.
            client.Do({"mousemove_relative", "0", "20"});
            client.Do({"click", "1"});
        };
        client.Repeat("a free spot to build on", lookLowerAndClick, [&] { return client.TakeLog("Placed "); });
        client.Press("Escape");
    }

    void SwitchVSyncOff() {
        client.Click(marks.Settings);
        client.Click(marks.VSync);
        client.Click(marks.Apply);
        // Read without waiting: the file has to be written by the time the click on Apply has had
        // its frames.
        EXPECT_THAT(base::ReadText(client.DataFolder() / "game-settings.json"), HasSubstr("\"VSync\": false"));
        client.Press("Escape");
    }

    /// Also the server must come through every journey whole.
    void TearDown() override { server.ExpectCleanExit(); }

    void CloseWindow() {
        client.Desktop.CloseWindow();
        client.ExpectCleanExit();
    }

    // Declared before the client, which takes its configuration from the server and is destroyed
    // first.
    SandboxProgram server;
    ClientProgram client{server};
    Landmarks marks;
};

}  // namespace

TEST_F(Journey, ANewPlayerTriesEverythingOnTheDesktop) {
    StartAsNewPlayer("quarne", engine::DeviceKind::Desktop);
    // Enters only now, because its constructor waits until it sees the other player in the world.
    Bystander bystander(server, client);
    SeeComeAndGo(bystander);
    Walk(bystander);
    Swim(bystander);
    MoveAnItem();
    Build();
    client.Press("Escape");
    SwitchVSyncOff();

    client.Click(marks.ReturnToMenu);
    client.Click(marks.Confirm);
    client.AwaitScreen("Login");
    // The login screen shows only the client's side. The bystander confirms that the server has
    // let the player go as well.
    client.Await("leaving the world", [&] { return bystander.IsAlone(); });

    // Selects whatever the field holds, so that the password replaces it and is not added to it.
    client.Press("ctrl+a");
    client.Submit(Password);
    client.AwaitScreen("CharacterSelection");
    EnterWorld();
    client.Await("being seen again", [&] { return !bystander.IsAlone(); });
    Walk(bystander);

    client.Press("Escape");
    client.Click(marks.Exit);
    // Not client.Click, which would wait for frames that a program on its way out no longer draws,
    // and would report that as a failure.
    client.Desktop.MoveMouse(marks.Confirm);
    client.Desktop.Do({"click", "1"});
    client.ExpectCleanExit();
}

TEST_F(Journey, ANewPlayerWalksOnThePhone) {
    StartAsNewPlayer("quarne-phone", engine::DeviceKind::Phone);
    const Bystander bystander(server, client);
    const auto start = bystander.OthersPlace();
    // The button stays down, which holds the stick forward for as long as the wait lasts.
    client.Pull(marks.Joystick, marks.JoystickTop);
    client.Await("walking", [&] { return bystander.OthersPlace() != start; });
    CloseWindow();
}

TEST_F(Journey, AReturningPlayerOnlyPressesEnterAndThePasswordIsInNoFile) {
    const SecretService secrets;
    // Has to be set before Launch, which hands the address to the program.
    client.SessionBus = secrets.BusAddress();
    CreateAccountElsewhere();

    client.Launch();
    client.AwaitScreen("Login");
    TypeAccountAndPassword();
    client.AwaitScreen("CharacterSelection");
    EnterWorld();
    // Storing goes on after the world is entered. Closing earlier could leave nothing for the
    // second launch to sign in with.
    client.Await("the password to be stored", [&] { return !secrets.IsEmpty(); });
    CloseWindow();

    client.Launch();
    client.AwaitScreen("Login");
    // Enter alone must do. It is pressed again until the log shows that a sign-in has begun, since
    // the stored password need not be there at the first try.
    client.Repeat(
        "signing in", [&] { client.Press("Return"); }, [&] { return client.TakeLog("Authentication starting"); });
    client.AwaitScreen("CharacterSelection");
    EnterWorld();
    CloseWindow();

    // The secret service keeps its data apart from the client's folder, so no file in there may
    // hold the password.
    EXPECT_THAT(FilesThatHold(Password, client.DataFolder()), testing::IsEmpty());
    EXPECT_THAT(client.Output() + server.Output(), Not(HasSubstr(Password)));
    EXPECT_FALSE(server.HasSaved(Password));
}

TEST_F(Journey, ClosingTheWindowEndsTheProgramInEveryState) {
    // A stopped server holds the client in the states that would otherwise pass too quickly.
    const auto stopServer = [&] { server.Signal(SIGSTOP); };
    const auto closeIn = [&](std::string_view state) {
        SCOPED_TRACE(state);
        // The client has to end while the server is still stopped, so the server goes on only
        // afterwards. Where it was not stopped, the signal changes nothing.
        CloseWindow();
        server.Signal(SIGCONT);
    };
    const auto launch = [&] {
        client.Launch();
        client.AwaitScreen("Login");
    };
    const auto signIn = [&] {
        launch();
        TypeAccountAndPassword();
        client.AwaitScreen("CharacterSelection");
    };
    // Comes before the first stop, as a stopped server could not answer.
    CreateAccountElsewhere();

    stopServer();
    client.Launch();
    closeIn("waiting for the update server");

    client.Launch();
    client.AwaitLog("map: ");
    closeIn("downloading");

    launch();
    closeIn("sign-in");

    launch();
    // Only now, since the client needs the server to get as far as the login screen.
    stopServer();
    TypeAccountAndPassword();
    client.AwaitLog("Authentication starting");
    closeIn("waiting for the sign-in server");

    signIn();
    closeIn("character selection");

    signIn();
    // Sent past the client's own gestures, whose wait for frames could outlast the loading. For
    // the same reason the next line waits for the log and not for the screen.
    client.Desktop.Do({"key", "Return"});
    client.AwaitLog(" -> WorldLoading");
    closeIn("loading the world");

    // The name is remembered from here on.
    launch();
    client.Submit(Password);
    client.AwaitScreen("CharacterSelection");
    EnterWorld();
    closeIn("in the world");
}

}  // namespace quarne::tests
