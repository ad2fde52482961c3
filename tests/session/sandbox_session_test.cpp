/*
 * Runs whole clients against a sandbox server over real sockets, from signing in to moving,
 * trading slots, teleporting and leaving, and then under lost datagrams and silence. A client can
 * start a server of its own or join that of another, which is how two players come to see each
 * other. Engine time is stepped by the tests while the native library goes by the real clock, so
 * the order of steps, waits and sleeps matters.
 */
#include "session/signed_in_client.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <random>
#include <thread>

namespace quarne::session {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::SignedInClient;

// The tests count on a new character having bread in this slot, more than two pieces of it, and on
// the free slot and the one after it being empty.
constexpr std::uint16_t BreadSlot = 4;
constexpr std::uint16_t FreeSlot = 14;

glm::vec3 SeenPosition(const SignedInClient& observer, std::uint64_t entityId) {
    // Raises when the observer doesn't know the entity, so wait for it to appear before asking.
    return observer.LocalPlayer->TryGetEntity(entityId).value().Position;
}

void FetchInventory(SignedInClient& client) {
    client.Ports.Inventory->RequestInventory();
    // The stage text is empty when no request is under way, so this waits for the answer.
    client.Await([&] { return client.Ports.Session->NetworkStage().empty(); });
}

void SeeEachOtherMove(SignedInClient& walker, SignedInClient& observer) {
    const auto walkerId = walker.LocalPlayer->ActiveEntityId();
    observer.Await([&] { return observer.LocalPlayer->TryGetEntity(walkerId).has_value(); });
    const auto start = SeenPosition(observer, walkerId);

    // The subscription below writes to this variable, so it is declared first and outlives it.
    std::uint64_t committed = 0;
    const auto commits = walker.LocalPlayer->OwnerMovementCommitted().Subscribe(
        [&](const OwnerMovementCommitted& commit) { committed = commit.Sequence; });
    for (int command = 0; command < 12; ++command) {
        // The next command goes out only after the last one was committed. Sequences have to rise
        // for this to end, and the first must be above 0.
        const auto before = committed;
        walker.LocalPlayer->Move(127, 0, 0, /*run=*/true, /*jump=*/false);
        walker.Await([&] { return committed > before; });
    }
    observer.Await([&] { return SeenPosition(observer, walkerId).z > start.z + 2; });
    // With no sideways input and no turn the walk goes along z alone, so x stays exactly the same.
    EXPECT_EQ(SeenPosition(observer, walkerId).x, start.x);

    std::vector<ports::ReplicationRenderTransform> transforms;
    std::vector<ports::ReplicationInterpolationState> states;
    // The observer's own character is sampled along with the walker.
    EXPECT_EQ(observer.Replication->SampleRenderTransforms(transforms, states), 2U);
}

void MoveAndSplitItems(SignedInClient& client) {
    auto& inventory = *client.Ports.Inventory;
    FetchInventory(client);
    const auto bread = inventory.TryGetInventoryItem(BreadSlot).value();
    // Kept until the end, where it serves as an outdated revision.
    const auto firstRevision = inventory.InventoryState().Revision;

    inventory.MoveInventory(firstRevision, BreadSlot, FreeSlot, InventoryMoveMode::Move);
    FetchInventory(client);
    EXPECT_FALSE(inventory.TryGetInventoryItem(BreadSlot));
    // The move has changed the revision, so the split must name the current one.
    inventory.SplitInventory(inventory.InventoryState().Revision, FreeSlot, FreeSlot + 1, 2);
    FetchInventory(client);
    const auto halves = inventory.GetInventoryItems(FreeSlot, 2);
    ASSERT_EQ(halves.size(), 2U);
    // The slot that was split keeps the item's identity and the split-off part goes to the new
    // slot. Five pieces would become 3 and 2.
    EXPECT_EQ(halves[0].InstanceId, bread.InstanceId);
    EXPECT_EQ(halves[0].Quantity, bread.Quantity - 2);
    EXPECT_EQ(halves[1].Quantity, 2U);

    // The slots themselves would allow this move. It is refused only because the revision is that
    // of before the first move.
    inventory.MoveInventory(firstRevision, FreeSlot, BreadSlot, InventoryMoveMode::Move);
    client.Await([&] { return !client.Rejections.empty(); });
    EXPECT_EQ(client.Rejections.back().Code, RejectCode::InventoryRevisionMismatch);
}

void Teleport(SignedInClient& client, SignedInClient& observer) {
    const auto from = client.LocalPlayer->TryGetLastAuthoritativeRelocation().value();
    // The offset is not zero, so the new relocation differs from the old one and the wait below
    // can end.
    const auto target = from.Position + glm::vec3(20, 0, -10);
    client.Ports.Developer->RequestDeveloperTeleport(target.x, target.y, target.z);
    client.Await([&] { return client.LocalPlayer->TryGetLastAuthoritativeRelocation() != from; });

    const auto to = client.LocalPlayer->TryGetLastAuthoritativeRelocation().value();
    EXPECT_EQ(to.Kind, ports::AuthoritativeRelocationKind::DeveloperTeleport);
    EXPECT_EQ(to.Position, target);
    EXPECT_TRUE(client.LocalPlayer->TryReconcileLocalMovement(target, 0, 0.016F));
    // Compared exactly: the observer must get the very position that was asked for.
    observer.Await([&] { return SeenPosition(observer, to.EntityId) == target; });
}

TEST(SandboxSession, TwoPlayersGoFromRegistrationToRelease) {
    SignedInClient ann;
    // Joins the server that the first client started, so both are in one zone.
    SignedInClient bob(ann.Server, "Bob");
    EXPECT_EQ(ann.CompletedLogins, 1);

    SeeEachOtherMove(ann, bob);
    MoveAndSplitItems(ann);
    Teleport(ann, bob);

    ann.Ports.Session->ReleaseCharacter();
    ann.Await([&] { return ann.Ports.Session->State() == ports::ZeltoClientState::ZoneConnected; });
    EXPECT_THAT(ann.Replication->Entities(), IsEmpty());
    // The one entity left is the observer's own.
    bob.Await([&] { return bob.LocalPlayer->EntityCount() == 1; });

    ann.BeginSignIn(ann.Server->AuthPort(), "Ann");
    // The first list came with the sign-in at construction, so the second belongs to this one.
    ann.Await([&] { return ann.CharacterLists.size() == 2; });
    EXPECT_THAT(ann.CharacterLists.back().Characters, ElementsAre(testing::Field(&CharacterSummary::Name, "Ann")));
    EXPECT_EQ(ann.CountStatuses("Protocol fault") + bob.CountStatuses("Protocol fault"), 0);
    EXPECT_THAT(ann.ConnectionFailures, IsEmpty());
}

/// Loses a fifth of the datagrams, but no message three times running. So at the worst the ninth copy of a request is
/// answered, and the library sends twelve.
class BoundedLoss {
public:
    bool operator()(base::ByteSpan datagram, const native::SocketAddress& peer) {
        const auto header = DatagramCodec::DecodeHeader(datagram).Header;
        // Copies of a message share a peer, kind and request id. A message seen for the first time
        // starts with a run of 0.
        auto& run = lostInARow[{peer, header.Kind, header.RequestId}];
        // After two losses the run is 2, so the third copy passes without a draw and the count
        // starts again at 0.
        run = run < LongestRun && unlucky(random) ? run + 1 : 0;
        return run > 0;
    }

private:
    // Every third copy of a request arrives at the latest, and so does every third answer, which
    // makes 3 x 3 = 9 copies at the worst.
    static constexpr int LongestRun = 2;

    // Left with its default seed, so it yields the same draws in each run.
    std::mt19937 random;
    // For many copies of one message the share lost is (0.21 + 0.0441) / (1 + 0.21 + 0.0441), or
    // 0.203.
    std::bernoulli_distribution unlucky{0.21};  ///< A little over a fifth makes up for those that are spared.
    std::map<std::tuple<native::SocketAddress, MessageKind, std::uint64_t>, int> lostInARow;
};

TEST(SandboxSession, AHundredSignInsAllSucceedAtTwentyPercentLoss) {
    constexpr int Players = 100;
    tests::TestEngine engine;
    const auto server = tests::StartSandbox();
    // A deque doesn't move its elements when it grows at the end, so each session stays where it
    // was built.
    std::deque<ClientSession> sessions;
    base::Subscriptions listening;
    int listed = 0;
    std::vector<std::string> failures;
    for (int player = 0; player < Players; ++player) {
        auto& session = sessions.emplace_back(engine);
        session.ConfigureAuthEndpoint("127.0.0.1", server->AuthPort());
        listening += session.Events().CharactersReceived.Subscribe([&](const auto&) { ++listed; });
    }
    const auto signEveryoneIn = [&](bool registerFirst) {
        listed = 0;
        for (int player = 0; player < Players; ++player) {
            sessions[player].ConnectAndLogin(
                {base::Format("player{0}", player), "long enough", registerFirst, {}, [&](const std::string& message) {
                     failures.push_back(message);
                 }});
        }
        return engine.RunUntil([&] {
            std::ranges::for_each(sessions, &ClientSession::Update);
            // A failure ends the wait too, so a true result alone doesn't mean success. The check
            // of the failures at the end decides.
            return listed == Players || !failures.empty();
        });
    };

    ASSERT_TRUE(signEveryoneIn(/*registerFirst=*/true));
    // The accounts are registered without loss, so the second round tests logging in alone.
    server->SetFaults({.Loses = BoundedLoss()});
    ASSERT_TRUE(signEveryoneIn(/*registerFirst=*/false));
    EXPECT_THAT(failures, IsEmpty());
}

/// The library keeps real time, so all three waits share the same ten seconds.
TEST(SandboxSession, ASilentServerIsReportedOnceWhileAStalledClientStaysConnected) {
    SignedInClient stalled;
    SignedInClient deserted;
    SignedInClient timedOut(deserted.Server, "Bob");
    stalled.Server->SetFaults({.Loss = 0.2});
    deserted.Server->SetFaults({.Loss = 1});
    const auto stallEnd = std::chrono::steady_clock::now() + 10s;
    timedOut.Ports.Inventory->RequestInventory();
    // Engine time jumps past the request's deadline at once, long before the library notices the
    // silence in real time.
    timedOut.Engine.StepFrame(10.5);

    deserted.Await([&] { return !deserted.ConnectionFailures.empty(); });
    // A hundred more seconds of engine time must not bring a second report.
    deserted.Engine.StepFrames(10, 10);
    EXPECT_THAT(deserted.ConnectionFailures, ElementsAre("Zone connection lost: native liveness probe timed out."));
    EXPECT_FALSE(deserted.Ports.World->IsInWorld());
    EXPECT_THAT(deserted.Replication->Entities(), IsEmpty());

    // One whose request ran out of time first isn't told again when it signs in anew.
    timedOut.Await([&] { return !timedOut.Ports.World->IsInWorld(); });
    timedOut.OutwaitLookup(stalled.Server->AuthPort());
    EXPECT_EQ(timedOut.ConnectionFailures.size(), 1U);

    // No frame of the stalled client has run since it was built. The library alone has to keep its
    // connection alive, in spite of the loss.
    std::this_thread::sleep_until(stallEnd);
    stalled.Engine.StepFrame(10);
    FetchInventory(stalled);
    EXPECT_THAT(stalled.ConnectionFailures, IsEmpty());
    EXPECT_TRUE(stalled.Ports.Inventory->TryGetInventoryItem(BreadSlot));
}

}  // namespace
}  // namespace quarne::session
