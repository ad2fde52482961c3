/*
 * Plays a scripted server against a session client and checks what comes out of the ports, views
 * and status lines. The fixture signs in and activates a character first. A test then calls a port
 * and takes the resulting request with `Expect`, or pushes messages with `Reply`, `Refuse` and
 * `Replicate`. Replies carry the id of the request they answer, so tests keep that id. Where no
 * `Expect` follows a server message, `Settle` must run before its effects are checked.
 */
#include "session/scripted_server.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

namespace quarne::session {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the client, so test bodies reach `LocalPlayer`, `Ports` and `Replication`
// by plain name.
class WorldRelayTest : public testing::Test, public tests::SessionClient {
protected:
    WorldRelayTest() {
        server.SignIn();
        // Wire units are integers, millimetres and milliradians. The Y position is left out, and
        // the first test expects it to arrive as 0.
        server.Activate({.ZoneTick = 10, .XMillimeters = 1500, .ZMillimeters = -250, .YawMilliradians = -1571});
    }

    // Takes `*this` as its client. Base classes are built before members, so the `SessionClient`
    // part is complete by then.
    tests::ScriptedServer server{*this};
};

TEST_F(WorldRelayTest, KeepsTheLastRelocationUntilTheWorldIsReset) {
    // 1500 mm becomes 1.5 and -250 mm becomes -0.25. A yaw of -1571 mrad is about -90.012 degrees,
    // which is expected wrapped into positive range: 360 - 90.012 = 269.988.
    EXPECT_EQ(LocalPlayer->TryGetLastAuthoritativeRelocation(),
              (ports::AuthoritativeRelocation{server.EntityId, 10, {1.5F, 0, -0.25F}, 269.988F}));
    EXPECT_EQ(CountStatuses("Character active: 7; native baseline=(1.5,0,-0.25) tick=10"), 1);

    std::vector<std::string> order;
    const auto reset = Ports.World->WorldReset().Subscribe([&] { order.emplace_back("reset"); });
    const auto released = Ports.World->CharacterReleased().Subscribe([&](auto&) { order.emplace_back("released"); });
    Ports.Session->ReleaseCharacter();
    server.Reply(server.Expect<CharacterReleaseRequest>().RequestId, CharacterReleased{server.CharacterId});
    server.Settle();

    // The order is a promise to listeners: when the release is announced, the world reset has
    // already been raised.
    EXPECT_THAT(order, ElementsAre("reset", "released"));
    EXPECT_FALSE(LocalPlayer->TryGetLastAuthoritativeRelocation());
    // With the relocation gone there is no authoritative pose to reconcile against, so the call
    // yields an empty result.
    EXPECT_FALSE(LocalPlayer->TryReconcileLocalMovement({}, 0, 0.016F));
    // The request fails on the client itself, with an error raised to the caller.
    EXPECT_EQ(tests::ErrorOf([&] { Ports.Inventory->RequestInventory(); }), "Character is not active.");
}

TEST_F(WorldRelayTest, ChoosesTheModeOfAMovementCommand) {
    // Running without a direction stays Idle, a jump on the spot counts as Walk, and full backward
    // input with run held is Run, so the sign of the input does not matter.
    const struct {
        std::int8_t Forward;
        bool Run;
        bool Jump;
        MovementModeRequest Mode;
    } cases[] = {
        {0, true, false, MovementModeRequest::Idle},
        {0, false, true, MovementModeRequest::Walk},
        {-127, true, false, MovementModeRequest::Run},
    };
    // Zero stands for no earlier command, which is what the first one must report.
    std::uint64_t previousSequence = 0;
    for (const auto& command : cases) {
        LocalPlayer->Move(command.Forward, 0, 1.5F, command.Run, command.Jump);
        const auto sent = server.Expect<MovementInputRequest>().Value;
        EXPECT_EQ(sent.RequestedMode, command.Mode);
        EXPECT_EQ(sent.Forward, command.Forward);
        EXPECT_EQ(sent.JumpRequested, command.Jump);
        EXPECT_EQ(sent.YawMilliradians, 1500);
        // `std::exchange` returns the sequence of the command before and stores the present one
        // for the next round. Each command must therefore name its predecessor: 0 first, then the
        // first command's sequence, and so on.
        EXPECT_EQ(sent.RedundantSequence, std::exchange(previousSequence, sent.Sequence));
    }
}

TEST_F(WorldRelayTest, CarriesEveryComponentFromTheWireToTheViews) {
    // The position is a cell plus a millimetre offset, with cells 32 m wide: X is 1 * 32 + 0.25 =
    // 32.25, Y is -0.001 and Z is -1 * 32 + 0 = -32. The yaw counts 65536 steps to a turn, so
    // 16384 is 90 degrees.
    auto enter = tests::Enter(5, {{1, 0, -1}, 250, -1, 0, 16384});
    enter.Components.Kind = ReplicatedKind::Creature;
    enter.Components.MovementMode = AuthoritativeMovementMode::Wading;
    enter.Components.LifeState = {RelativeLifeStateKind::Downed, 40};
    enter.Components.Statuses = {{{11, 2, 300}}};
    std::vector<ports::ReplicatedEntityState> entered;
    std::vector<std::uint64_t> left;
    std::vector<ChangeMask> changes;
    Record(Replication->EntityEntered(), entered);
    Record(Replication->EntityLeft(), left);
    const auto changed = Replication->EntityChanged().Subscribe([&](auto&, auto mask) { changes.push_back(mask); });

    server.Replicate(11, {enter, tests::Enter(6)});
    // Entity 99 never entered. Its leave must pass without an event and without a resync request.
    server.Replicate(12, {tests::MoveTo(5, {}), tests::Leave(6), tests::Leave(99)});
    server.Settle();

    ASSERT_EQ(entered.size(), 2U);
    // The recorded state still shows tick 11 and the entry position, although entity 5 has moved
    // since. Health and stamina come from what `tests::Enter` fills in, as this test does not set
    // them.
    EXPECT_EQ(entered[0], (ports::ReplicatedEntityState{.EntityId = 5,
                                                        .LastTick = 11,
                                                        .Kind = ReplicatedKind::Creature,
                                                        .HasKind = true,
                                                        .MovementMode = AuthoritativeMovementMode::Wading,
                                                        .HasMovementMode = true,
                                                        .Position = {32.25F, -0.001F, -32},
                                                        .YawDegrees = 90,
                                                        .HasTransform = true,
                                                        .Health = 100,
                                                        .HasHealthComponent = true,
                                                        .HasStaminaComponent = true,
                                                        .LifeState = {RelativeLifeStateKind::Downed, 40},
                                                        .HasLifeState = true,
                                                        .Statuses = {{11, 2, 300}},
                                                        .HasStatuses = true}));
    // Only the move counts as a change; entering raises `EntityEntered` alone.
    EXPECT_THAT(changes, ElementsAre(ChangeMask::Transform));
    EXPECT_THAT(left, ElementsAre(6));
    EXPECT_EQ(Replication->Entities().at(5).Position, glm::vec3(0));
    EXPECT_EQ(server.Count(MessageKind::ReplicationResyncRequest), 0);
}

TEST_F(WorldRelayTest, ReportsDeliveryOncePerIntervalAndOnlyAfterBatches) {
    // An interval this long keeps the clock from triggering a report until the test steps it by
    // 100 seconds.
    Session.Settings().ReplicationFeedbackSeconds = 100;
    server.Replicate(11, {});
    EXPECT_EQ(server.Expect<ReplicationDeliveryFeedback>().Value.HighestCompletedBatchId, 11U);

    server.Replicate(12, {});
    server.Settle();
    server.Replicate(14, {});
    server.Settle();
    Engine.StepFrame(100);
    // Bit 0 is the newest batch, 14, and each higher bit is one batch older. Batches 12 and 11 set
    // bits 2 and 3, while bit 1 stays clear because 13 was never sent.
    EXPECT_EQ(server.Expect<ReplicationDeliveryFeedback>().Value.RecentCompletedBitmap, 0b1101U);

    Engine.StepFrame(100);
    // A second interval has passed without a new batch. This request gives the server something to
    // wait for, so the zero below is not merely counted too early.
    Ports.Inventory->RequestInventory();
    server.Expect<InventoryGetRequest>();
    EXPECT_EQ(server.Count(MessageKind::ReplicationDeliveryFeedback), 0);
}

TEST_F(WorldRelayTest, AsksForAResyncWhenItsPictureOfTheWorldIsInDoubt) {
    server.Replicate(11, {tests::Enter(server.EntityId)});
    // The player's own entity leaving while its character is active is a contradiction, so the
    // client asks for a fresh state and names tick 12, where it happened.
    server.Replicate(12, {tests::Leave(server.EntityId)});
    EXPECT_EQ(server.Expect<ReplicationResyncRequest>().Value.LastCompletedTick, 12U);

    // An exception from a view's listener does not escape to the caller. It becomes a status line
    // and a resync request, since the view may have missed part of the batch.
    const auto view = Replication->EntityEntered().Subscribe([](auto&) { throw base::InvalidData("No model."); });
    server.Replicate(13, {tests::Enter(5)});
    server.Expect<ReplicationResyncRequest>();
    EXPECT_EQ(CountStatuses("Replication state fault: No model."), 1);

    server.Reply(0, QuestRewarded{});
    EXPECT_EQ(server.Expect<ReplicationResyncRequest>().Value.Reason, ReplicationResyncReason::ProtocolFault);
    EXPECT_EQ(CountStatuses("Protocol fault: Unexpected server message kind QuestRewarded."), 1);
    // None of the three faults counts as a lost connection.
    EXPECT_THAT(ConnectionFailures, IsEmpty());
}

TEST_F(WorldRelayTest, OnlyItsOwnReplyEndsARequestsDeadline) {
    Ports.Inventory->SplitInventory(4, 0, 1, 5);
    const auto split = server.Expect<InventorySplitRequest>();
    // The id is shifted by 100 so that the page matches no request. Though it is a plausible
    // inventory message, the split must stay pending and keep its stage text.
    server.Reply(split.RequestId + 100,
                 InventoryPage{.CharacterId = server.CharacterId, .Revision = 4, .SlotsTotal = 8});
    server.Settle();
    EXPECT_EQ(Ports.Session->NetworkStage(), "inventory split 0->1 qty=5 rev=4");
    EXPECT_EQ(Session.PendingInventoryCommands().PendingCount, 1U);

    // A refusal under the right id settles the request just as a success would, clearing both the
    // stage and the pending count.
    server.Refuse(split.RequestId, MessageKind::InventoryRejected, RejectCode::InventoryFull);
    server.Settle();
    EXPECT_EQ(Ports.Session->NetworkStage(), "");
    EXPECT_EQ(Session.PendingInventoryCommands().PendingCount, 0U);
}

TEST_F(WorldRelayTest, PortsOutliveTheRuntime) {
    server.Replicate(11, {tests::Enter(5)});
    server.Settle();
    int cleared = 0;
    const auto clearing = Replication->Cleared().Subscribe([&] { ++cleared; });
    // The ports are held by the test beyond the runtime's life. From here on they must answer with
    // empty or initial values instead of touching the destroyed object.
    Runtime.Object().Destroy();
    EXPECT_THROW(ClientRuntimePortFactory::Create(Runtime), base::InvalidArgument);
    Engine.StepFrame();

    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(LocalPlayer->StateName(), "Created");
    EXPECT_EQ(Ports.Developer->TransportDiagnostics(), "transport=not-created");
    EXPECT_EQ(Ports.Developer->ZoneContentRevision(), 0U);
    EXPECT_THAT(Ports.Developer->Entities(), IsEmpty());
    EXPECT_THAT(Ports.Inventory->GetInventoryItems(0, 24), IsEmpty());
    BeginSignIn(server.Port());
    // Signing in through an outlived port reports its failure through the usual login event, so a
    // caller needs no special handling.
    EXPECT_THAT(LoginFailures, ElementsAre("The network session has ended."));
}

}  // namespace
}  // namespace quarne::session
