/*
 * Starts whole sandboxes inside the test process and talks to them through real client libraries.
 * Ask waits for an answer or a refusal, Send does not wait, and Await lets a test hold on until a
 * condition comes true. Most tests sign in first and join the zone with the ticket from the login,
 * then check answers, the world held by the client, or the saved file. The later tests change the
 * link faults while clients are connected.
 */
#include "sandbox/sandbox.hpp"

#include "sandbox/test_client.hpp"
#include "sandbox/zone/replicator.hpp"
#include "support/error_of.hpp"
#include "support/log_capture.hpp"
#include "support/temporary_folder.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace quarne::sandbox {
namespace {

using namespace std::chrono_literals;
using namespace protocol;
using testing::HasSubstr;
using testing::Not;
using tests::TestClient;

// A single password iteration keeps the many sign-ins quick. The other options pass through
// unchanged.
Options Quick(Options options = {}) {
    options.PasswordIterations = 1;
    return options;
}

// Turns the server's entities into full enter records, the form in which a client receives them,
// and compares the maps. An entity that is missing, left over or out of date in one component
// makes them differ.
bool SeesTheWholeWorld(const TestClient& client, const Sandbox& sandbox) {
    std::map<std::uint64_t, DecodedComponents> truth;
    for (const auto& entity : sandbox.Entities())
        truth[entity.Id] = OperationFor(entity, ReplicationOpKind::Enter, ChangeMask::AllCurrent).Components;
    return client.World == truth;
}

TEST(Sandbox, RefusesWrongCredentialsTicketsAndSessions) {
    const Sandbox sandbox(Quick());
    TestClient client(sandbox.AuthPort());
    ASSERT_TRUE(client.Register("Ann").Answer);
    // Case and outer spaces do not make a new name, so " ann " is taken, and "ANN" signs in to the
    // same account below.
    EXPECT_EQ(client.Register(" ann ").Refusal, RejectCode::AccountExists);
    EXPECT_EQ(client.Login("Ann", "guess").Refusal, RejectCode::InvalidCredentials);
    // An unknown name gets the same code as a wrong password.
    EXPECT_EQ(client.Login("Nobody").Refusal, RejectCode::InvalidCredentials);

    const auto grant = client.Login("ANN").Answer.value();
    EXPECT_EQ(client.Join({.AdmissionTicket = "forged", .Zone = grant.Zone}).Refusal, RejectCode::InvalidTicket);
    ASSERT_TRUE(client.Join(grant).Answer);
    // The ticket is genuine but was used up by the join above, so a second client cannot enter
    // with it.
    EXPECT_EQ(TestClient(sandbox.AuthPort()).Join(grant).Refusal, RejectCode::InvalidTicket);
    EXPECT_EQ(client.Ask<CharacterListResult>(CharacterListRequest{base::Uuid::Random()}).Refusal,
              RejectCode::UnknownZoneSession);

    TestClient other(sandbox.AuthPort());
    // Bob's character exists and is in the world, but it belongs to another account, so both
    // selecting it and reading its items are refused.
    EXPECT_EQ(client.Select(other.EnterWorld("Bob").CharacterId).Refusal, RejectCode::CharacterUnavailable);
    EXPECT_EQ(client.Ask<InventoryPage>(InventoryGetRequest{client.Session, other.CharacterId}).Refusal,
              RejectCode::CharacterUnavailable);
}

TEST(Sandbox, AllowsSixCharactersWithNamesOfTheirOwn) {
    const Sandbox sandbox(Quick());
    TestClient client(sandbox.AuthPort());
    client.EnterWorld("Ярополк");
    EXPECT_EQ(client.Create("ярополк").Refusal, RejectCode::CharacterNameTaken);
    EXPECT_EQ(client.Create("a\tb").Refusal, RejectCode::CharacterNameInvalid);
    // Entering the world has already made the first character, so the count starts at 2. The
    // refused names in between took no slot.
    for (int count = 2; count <= 6; ++count)
        EXPECT_EQ(client.Create("Twin " + std::to_string(count)).Answer.value().SlotsUsed, count);
    EXPECT_EQ(client.Create("Seventh").Refusal, RejectCode::CharacterSlotsFull);
}

TEST(Sandbox, KeepsAccountsPlacesAndItemsAcrossARestartButNoPassword) {
    const tests::TemporaryFolder folder;
    const tests::LogCapture log;
    const auto options = Quick({.DataFolder = folder.Path()});
    {
        // The inner block ends the client and then this sandbox before the file is read and a
        // second sandbox opens the same folder.
        const Sandbox sandbox(options);
        TestClient client(sandbox.AuthPort());
        const auto id = client.EnterWorld("Ann").CharacterId;
        // Names revision 1 and moves slot 0 to 23, so the page read after the restart must show
        // revision 2 with slot 23 as its last item.
        ASSERT_TRUE(client.Ask<InventoryChanged>(InventoryMoveRequest{client.Session, id, 1, 0, 23}).Answer);
        ASSERT_TRUE(
            client.Ask<DeveloperTeleportAccepted>(DeveloperTeleportRequest{client.Session, id, 5'000, 9, -70'000})
                .Answer);
    }
    EXPECT_THAT(base::ReadText(folder / "accounts.json"), Not(HasSubstr("secret")));
    EXPECT_FALSE(log.Contains("secret"));

    const Sandbox sandbox(options);
    TestClient client(sandbox.AuthPort());
    client.Join(client.Login("Ann").Answer.value());
    const auto list = client.Ask<CharacterListResult>(CharacterListRequest{client.Session}).Answer.value();
    const auto activated = client.Select(list.Characters.at(0).CharacterId).Answer.value();
    // The height 9 from the teleport is not kept: it comes back as 0, while X and Z survive.
    EXPECT_EQ(std::tuple(activated.XMillimeters, activated.YMillimeters, activated.ZMillimeters),
              std::tuple(5'000, 0, -70'000));
    const auto page = client.Ask<InventoryPage>(InventoryGetRequest{client.Session, client.CharacterId}).Answer.value();
    EXPECT_EQ(page.Revision, 2U);
    EXPECT_EQ(page.Items.back().Slot, 23);
}

TEST(Sandbox, LeavesDamagedAccountsAloneAndUndoesWhatItCannotSave) {
    const tests::TemporaryFolder folder;
    const auto options = Quick({.DataFolder = folder.Path()});
    // The samples break at different depths: cut off, not JSON at all, a wrong outermost type, a
    // wrong type for the list, and a wrong type inside an account.
    for (const std::string_view damaged :
         {"", "{\"accounts\": [", "\x89garbage{{", "[1, 2]", "{\"accounts\": 5}", "{\"accounts\": [{\"name\": 7}]}"}) {
        SCOPED_TRACE(damaged);
        base::WriteAtomically(folder / "accounts.json", damaged);
        EXPECT_THAT(tests::ErrorOf([&] { Sandbox{options}; }), HasSubstr("accounts.json is damaged"));
        // The failed start must leave the file byte for byte as it was, so that it can still be
        // repaired by hand.
        EXPECT_EQ(base::ReadText(folder / "accounts.json"), damaged);
    }

    std::filesystem::remove(folder / "accounts.json");
    const Sandbox sandbox(options);
    // A folder with something in it now stands where the file belongs, and a file cannot be
    // renamed over it, so saving fails while the sandbox runs on.
    base::CreateFolder(folder / "accounts.json/in the way");
    TestClient client(sandbox.AuthPort());
    EXPECT_EQ(client.Register("Ann").Refusal, RejectCode::Internal);
    // The account whose saving failed must be gone from memory as well, so the login is refused
    // like that of an unknown name.
    EXPECT_EQ(client.Login("Ann").Refusal, RejectCode::InvalidCredentials);
}

TEST(Sandbox, GoesOnWhileTheDiskHangsAndConfirmsAChangeOnlyOnceItIsSaved) {
    const tests::TemporaryFolder folder;
    const Sandbox sandbox(Quick({.DataFolder = folder.Path()}));
    TestClient client(sandbox.AuthPort());
    const auto id = client.EnterWorld("Ann").CharacterId;

    // Writing to a pipe hangs until it has a reader, and then fails, because a pipe cannot be synced.
    const auto pipe = folder / "accounts.json.tmp";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Sent without waiting, because the answer is held back until the save is done, and that now
    // hangs.
    const auto move = client.Send(InventoryMoveRequest{client.Session, id, 1, 0, 23});
    EXPECT_TRUE(client.Ask<InventoryPage>(InventoryGetRequest{client.Session, id}).Answer);
    // Remembers the current tick. Seeing more than five further ticks shows that the simulation
    // goes on beside the stuck write.
    const auto tick = client.LastCommit.AuthoritativeTick;
    EXPECT_TRUE(client.Await([&] { return client.LastCommit.AuthoritativeTick > tick + 5; }));
    EXPECT_FALSE(client.IsAnswered(move));

    // Opening the pipe for both reading and writing gives the hanging writer its reader without
    // blocking the test.
    const std::fstream bothEnds(pipe);
    // With the name free again, a later attempt can write an ordinary file, and the saved slot 23
    // below shows that one did.
    std::filesystem::remove(pipe);
    EXPECT_TRUE(client.Await([&] { return client.IsAnswered(move); }));
    EXPECT_THAT(base::ReadText(folder / "accounts.json"), HasSubstr("\"slot\": 23"));
}

TEST(Sandbox, HandsACharacterToTheClientThatComesBackForIt) {
    const Sandbox sandbox(Quick());
    TestClient gone(sandbox.AuthPort());
    const auto first = gone.EnterWorld("Ann");

    TestClient back(sandbox.AuthPort());
    back.Join(back.Login("Ann").Answer.value());
    ASSERT_TRUE(back.Select(first.CharacterId).Answer);
    // The character passes to the new client instead of appearing twice.
    EXPECT_EQ(sandbox.Entities().size(), 1U);
    // The first client keeps its zone session and loses just the character. The news takes time to
    // reach it, hence the wait.
    EXPECT_TRUE(gone.Await([&] { return gone.Library.State() == ZELTO_NET_STATE_ZONE_CONNECTED; }));
}

TEST(Sandbox, AnswersGatheringPingsAndTheConsole) {
    const Sandbox sandbox(Quick());
    TestClient client(sandbox.AuthPort());
    // Sent before entering the world, so the sign-in server answers this one. The ping with 42
    // goes to the zone.
    EXPECT_EQ(client.Ask<Pong>(Ping{41}, TestClient::SignInRoute).Answer, (Pong{41, ProtocolVersion}));
    const auto id = client.EnterWorld("Ann").CharacterId;
    const auto console = [&](const std::string& command) {
        return client.Ask<DeveloperConsoleCommandAccepted>(DeveloperConsoleCommandRequest{client.Session, id, command});
    };
    EXPECT_EQ(client.Ask<Pong>(Ping{42}).Answer.value().Nonce, 42U);
    EXPECT_EQ(client.Ask<GatherAccepted>(GatherRequest{client.Session, id, 5, 9}).Answer.value().InteractionRequestId,
              5U);
    EXPECT_THAT(console("WhoAmI").Answer.value().Output, HasSubstr("name=Ann"));
    EXPECT_EQ(console("dance").Refusal, RejectCode::Malformed);
    // Two thousand kilometers out lies beyond what the server accepts as a position.
    EXPECT_EQ(
        client.Ask<DeveloperTeleportAccepted>(DeveloperTeleportRequest{client.Session, id, 2'000'000'000}).Refusal,
        RejectCode::Malformed);
}

TEST(Sandbox, TheReplicatedWorldEndsEqualToTheServersOverAWretchedLink) {
    Sandbox sandbox(Quick({.Crowd = 60}));
    TestClient watcher(sandbox.AuthPort());
    TestClient walker(sandbox.AuthPort());
    TestClient leaver(sandbox.AuthPort());
    watcher.EnterWorld("Watcher");
    walker.EnterWorld("Walker");
    leaver.EnterWorld("Leaver");
    // Set after all three have entered, so the sign-ins run over a good link and the faults strike
    // replication and movement.
    sandbox.SetFaults({.Loss = 0.25, .Duplicates = 0.25, .Delay = 100ms, .Jitter = 50ms});

    // Sixty from the crowd and three players. The watcher must have seen the leaver before it
    // goes, or its removal would prove nothing.
    ASSERT_TRUE(watcher.Await([&] { return watcher.World.size() == 63; }));
    leaver.Send(CharacterReleaseRequest{leaver.Session, leaver.CharacterId});
    // The inputs are stamped 50 apart, from 50 to 1,000, and go out without waiting for one
    // another. The commit for sequence 20 shows that the server got through to the last one.
    for (std::uint64_t sequence = 1; sequence <= 20; ++sequence)
        walker.Send(MovementInputRequest{walker.Session, walker.CharacterId, 50 * sequence, sequence, 127, 0, 0,
                                         MovementModeRequest::Run});
    ASSERT_TRUE(walker.Await([&] { return walker.LastCommit.Sequence == 20; }));
    EXPECT_GT(walker.LastCommit.WorldZMillimeters, 4'500);

    // While the crowd walks, the watcher is always a little behind and the two worlds might not
    // match at any check. Standing still, they can become equal.
    sandbox.SetCrowdMoving(false);
    EXPECT_TRUE(watcher.Await([&] { return watcher.World.size() == 62 && SeesTheWholeWorld(watcher, sandbox); }));

    // Empties the client's copy while the crowd stands still, so changes alone could not fill it
    // again. The resync has to bring back each entity in full.
    watcher.World.clear();
    watcher.Send(ReplicationResyncRequest{watcher.Session, watcher.CharacterId});
    EXPECT_TRUE(watcher.Await([&] { return SeesTheWholeWorld(watcher, sandbox); }));
}

TEST(Sandbox, ADamagedCopyOfARequestNeverOvertakesItsAnswer) {
    // Each datagram gets a damaged copy from the start, so even the registration runs under this
    // fault.
    const Sandbox sandbox(Quick({.Faults = {.Damaged = 1}}));
    TestClient client(sandbox.AuthPort());
    ASSERT_TRUE(client.Register("Ann").Answer);
    for (int attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE(attempt);
        // The join leaves the client connected to the zone, so each attempt has to go back to the
        // sign-in port first.
        client.Library.Connect("127.0.0.1", sandbox.AuthPort());
        const auto grant = client.Login("Ann");
        ASSERT_TRUE(grant.Answer);
        const auto joined = client.Join(grant.Answer.value());
        ASSERT_TRUE(joined.Answer) << (joined.Refusal ? base::EnumName(*joined.Refusal) : "no answer");
    }
}

TEST(Sandbox, ASilentZoneIsReportedOnceForEachConnection) {
    Sandbox sandbox(Quick());
    TestClient client(sandbox.AuthPort());
    client.Register("Ann");
    for (std::uint64_t generation = 1; generation <= 2; ++generation) {
        // Signing in needs the default timing. The short limits of the round before would still be
        // in force and could end the new connection.
        client.Library.ConfigureLifecycle(native::DefaultLifecycle);
        sandbox.SetFaults({});
        client.Library.Connect("localhost", sandbox.AuthPort());
        client.Join(client.Login("Ann").Answer.value());
        // Reads 0 while the connection holds, in the second round too, although the count itself
        // goes on and reaches 2 at the next failure.
        EXPECT_EQ(client.Library.Lifecycle().FailureGeneration, 0U);

        sandbox.SetFaults({.Loss = 1});
        // Short limits let the silence be noticed soon. They come after the sign-in, once all
        // datagrams are being lost.
        client.Library.ConfigureLifecycle({20, 50, 30});
        ASSERT_TRUE(client.Await([&] { return client.Library.State() == ZELTO_NET_STATE_ENDPOINT_CONNECTED; }));
        EXPECT_EQ(client.Library.Lifecycle().FailureGeneration, generation);
        EXPECT_TRUE(client.Library.TryPollEvent(native::EventBit(ZELTO_NET_EVENT_DISCONNECTED)));
        // The first poll took the event, and a second one would mean that the same loss was
        // reported twice.
        EXPECT_FALSE(client.Library.TryPollEvent(native::EventBit(ZELTO_NET_EVENT_DISCONNECTED)));
    }
}

}  // namespace
}  // namespace quarne::sandbox
