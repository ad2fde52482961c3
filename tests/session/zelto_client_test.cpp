/*
 * Tests the client's request rules, framing and fault handling over an in-memory transport, then
 * the unit conversions on their own. Outgoing datagrams collect in `Sent` and are decoded again
 * for inspection. Incoming ones take one of two paths: `Reply` and `Refuse` hand them straight to
 * `Dispatch`, while those placed in `Waiting` are read by `Pump`. Time is passed in by the caller,
 * so timeouts need no real waiting.
 */
#include "session/client/zelto_client.hpp"

#include "protocol/payload_codec.hpp"
#include "protocol/sample_frames.hpp"
#include "session/units.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <numbers>

namespace quarne::session {
namespace {

using namespace protocol;
using ports::ZeltoClientState;
using testing::ElementsAre;
using tests::ErrorOf;

/// Plays the datagram role only, so the client frames messages and keeps the state itself.
struct PlainTransport : IZeltoDatagramTransport {
    void Connect(std::string_view endpoint) override { Endpoint = endpoint; }
    void Send(base::ByteSpan datagram) override { Sent.emplace_back(datagram.begin(), datagram.end()); }
    // Hands over one whole datagram per call and returns its length, or nothing when none waits.
    // The destination must be large enough, as the copy does not check its size.
    std::optional<std::size_t> TryReceive(std::span<std::uint8_t> destination) override {
        if (Waiting.empty())
            return std::nullopt;
        const auto datagram = std::move(Waiting.front());
        Waiting.pop_front();
        std::ranges::copy(datagram, destination.begin());
        return datagram.size();
    }

    std::string Endpoint;
    std::vector<base::Bytes> Sent;
    std::deque<base::Bytes> Waiting;
};

// Also takes whole messages, and refuses every one, as a transport with no room left would.
struct FullTransport : PlainTransport, IZeltoMessageTransport {
    bool QueueMessage(MessageKind, const OutboundPolicy&, std::uint64_t, base::ByteSpan) override { return false; }
};

class RequestClient : public testing::Test {
protected:
    void Reply(std::uint64_t requestId, const auto& record) {
        client.Dispatch(DatagramCodec::Encode(record.Kind, requestId, PayloadCodec::Encode(record)), 0);
    }

    void Refuse(std::uint64_t requestId, MessageKind kind) {
        client.Dispatch(DatagramCodec::Encode(kind, requestId, PayloadCodec::Encode(Rejected{RejectCode::Busy})), 0);
    }

    // The order matters, since each answer unlocks the next request. The request is an argument of
    // `Reply`, so it is sent before its answer is dispatched. Later tests rely on transport epoch
    // 77, replication epoch 5 and character 7.
    void EnterWorld() {
        client.Connect("auth:7001");
        Reply(client.Login("ann", "pw"), AuthGranted{.Zone = {"2001:db8::1", 7002}});
        Reply(client.JoinZone(8), ZoneAccepted{.TransportEpoch = 77, .ReplicationEpoch = 5, .ClientNonce = 8});
        Reply(client.SelectCharacter(7), CharacterActivated{.CharacterId = 7});
    }

    // Something must have been sent before, as `back()` on an empty vector is undefined.
    DecodedDatagram LastSent() const { return DatagramCodec::DecodeHeader(transport.Sent.back()); }

    std::unique_ptr<PlainTransport> owned = std::make_unique<PlainTransport>();
    // Bound before `owned` is moved into the client below, so the declaration order must stay.
    // Moving the pointer leaves the transport at the same address.
    PlainTransport& transport = *owned;
    ZeltoClient client{std::move(owned)};
    std::vector<std::string> faults;
    base::Subscription listening =
        client.ProtocolFaulted.Subscribe([&](auto& fault) { faults.push_back(fault.Message); });
};

TEST_F(RequestClient, ARequestOutOfTurnSendsNothingAndTakesNoId) {
    // Both the connection and the account name are wrong here, and the connection is checked
    // first. The same name after `Connect` gives the other error.
    EXPECT_EQ(ErrorOf([&] { client.Login(" ", "pw"); }), "Connect to an auth endpoint before login.");
    client.Connect("auth:7001");
    EXPECT_EQ(ErrorOf([&] { client.Login(" ", "pw"); }), "Account name is required.");
    EXPECT_EQ(ErrorOf([&] { client.JoinZone(1); }), "AuthGranted has not been received.");
    EXPECT_EQ(ErrorOf([&] { client.ListCharacters(); }), "ZoneAccepted has not been received.");
    EXPECT_EQ(ErrorOf([&] { client.SplitInventory(1, 0, 1, 0); }), "No active character.");
    EXPECT_TRUE(transport.Sent.empty());
    // The first id is still free, which shows that none of the refused requests used one up.
    EXPECT_EQ(client.Ping(0), 1U);

    client.Dispose();
    EXPECT_EQ(client.State(), ZeltoClientState::Disposed);
    EXPECT_THROW(client.Pump(1, 0), base::ObjectDisposed);
}

TEST_F(RequestClient, KeepsTheStateForATransportThatHasNone) {
    EnterWorld();
    // The zone's IPv6 address is wrapped in brackets, so that its own colons cannot be confused
    // with the one before the port.
    EXPECT_EQ(transport.Endpoint, "[2001:db8::1]:7002");
    const auto release = client.ReleaseCharacter();
    EXPECT_EQ(client.State(), ZeltoClientState::CharacterReleasing);
    // A refused release puts the state back to active instead of leaving it at releasing.
    Refuse(release, MessageKind::CharacterReleaseRejected);
    EXPECT_EQ(client.State(), ZeltoClientState::CharacterActive);

    // The active character is 7, so a release naming 8 is ignored. The next one is accepted even
    // with request id 0, because the character matches.
    Reply(0, CharacterReleased{.CharacterId = 8});
    EXPECT_TRUE(client.Character());
    Reply(0, CharacterReleased{.CharacterId = 7});
    EXPECT_FALSE(client.Character());
    EXPECT_EQ(client.State(), ZeltoClientState::ZoneConnected);
    EXPECT_EQ(client.InventoryState(), ports::NativeInventorySnapshot{});
    EXPECT_EQ(client.GetTransportDiagnostics(), "PlainTransport");
}

TEST_F(RequestClient, FramesARequestWithItsPolicyAndTheZonesEpoch) {
    EnterWorld();
    const auto requestId = client.DeveloperConsoleCommand("  who ");
    // The last value is the transport epoch the zone granted in `EnterWorld`.
    const TransportMeta expected{0, DeliveryClass::ReliableUnordered, TransportChannel::GameplayOperations, 77};
    EXPECT_EQ(LastSent().Header.Transport, expected);
    EXPECT_EQ(LastSent().Header.RequestId, requestId);
    // The spaces around the command are trimmed before it is encoded.
    EXPECT_EQ(PayloadCodec::Decode<DeveloperConsoleCommandRequest>(LastSent().Payload).Command, "who");
    EXPECT_EQ(ErrorOf([&] { client.Move(0, 0, 0, MovementModeRequest::Idle, false); }),
              "Movement prediction requires the native ZELTO transport.");
}

TEST_F(RequestClient, ABadDatagramIsOneFaultAndThePumpGoesOn) {
    const auto truncatedPong = DatagramCodec::Encode(MessageKind::Pong, 1, {});
    // In order: too short for a header, a pong without its payload, a kind the client does not
    // expect, and the same broken pong again.
    transport.Waiting = {base::Bytes(3), truncatedPong, DatagramCodec::Encode(MessageKind::QuestClaimRejected, 1, {}),
                         truncatedPong};
    EXPECT_EQ(client.Pump(3, 0), 3);  // Nobody listens for the first pong, so it is not read.
    const auto pongs = client.PongReceived.Subscribe([](auto&) {});
    // One datagram is left, so the count is 1 although 3 are allowed. Bad datagrams count as
    // handled too.
    EXPECT_EQ(client.Pump(3, 0), 1);
    EXPECT_THAT(faults, ElementsAre("Datagram is shorter than ZELT header.",
                                    "Unexpected server message kind QuestClaimRejected.",
                                    "Payload ended while decoding Nonce."));
}

TEST_F(RequestClient, IgnoresForeignFramesAndRepairsConflictingOnes) {
    EnterWorld();
    int batches = 0;
    const auto counting = client.ReplicationBatchReceived.Subscribe([&](auto&) { ++batches; });
    // The second number is the replication epoch: 6 is not the 5 agreed on joining, so that frame
    // is dropped without a fault. The other two have the same header but different contents, since
    // only the last carries a leave.
    transport.Waiting = {tests::FrameDatagram({1, 6, 1, 0, 1}), tests::FrameDatagram({2, 5, 2, 0, 2}),
                         tests::FrameDatagram({2, 5, 2, 0, 2, {tests::Leave(1)}})};
    client.Pump(10, 0);
    EXPECT_EQ(batches, 0);
    EXPECT_THAT(faults, ElementsAre("Conflicting duplicate replication frame."));
    EXPECT_EQ(PayloadCodec::Decode<ReplicationResyncRequest>(LastSent().Payload).Reason,
              ReplicationResyncReason::ConflictingDuplicate);

    // No datagram waits any more. Moving the time from 0 to 2.5 is enough to give up on the
    // unfinished batch and ask again.
    client.Pump(10, 2.5);
    EXPECT_EQ(PayloadCodec::Decode<ReplicationResyncRequest>(LastSent().Payload).Reason,
              ReplicationResyncReason::AssemblyTimeout);
}

TEST(RequestIds, ADroppedMessageSpendsItsIdAndRaisesOnlyWhenItMustArrive) {
    ZeltoClient client(std::make_unique<FullTransport>());
    client.Connect("auth:7001");
    EXPECT_EQ(ErrorOf([&] { client.Login("ann", "pw"); }),
              "ZELT native transport dropped critical/reliable message AuthLogin.");
    EXPECT_EQ(client.State(), ZeltoClientState::EndpointConnected);
    // The failed login spent id 1. The ping is dropped as well, but it may be lost, so it returns
    // its id without an error.
    EXPECT_EQ(client.Ping(0), 2U);

    auto counter = UINT64_MAX;
    // Zero is skipped when the counter wraps. Braces evaluate from left to right, which fixes the
    // order of the three calls.
    EXPECT_THAT((std::array{NextNonZero(counter), NextNonZero(counter), NextNonZero(counter)}),
                ElementsAre(UINT64_MAX, 1, 2));
}

TEST(Units, RequestsRoundHalvesAwayFromZero) {
    constexpr auto Pi = std::numbers::pi_v<float>;
    // 0.0625 is exact in binary, so 62.5 is a true tie and goes to 63. Other angles are first
    // wrapped to within half a turn: 1.5 pi less a full turn is about -1.5708, and 10 less two
    // turns is about -2.566. Pi itself lands on the negative end.
    const std::pair<float, int> yaws[] = {{0.0625F, 63}, {-0.0625F, -63}, {1.5F * Pi, -1571}, {Pi, -3142}, {10, -2566}};
    for (const auto& [radians, expected] : yaws)
        EXPECT_EQ(QuantizeYawMilliradians(radians), expected) << radians;
    EXPECT_THROW(QuantizeYawMilliradians(NAN), base::ArgumentOutOfRange);
    EXPECT_EQ(QuantizeMillimeters(-0.0625F), -63);
    // 3e6 m is 3e9 mm, more than a signed 32-bit integer can hold.
    EXPECT_THROW(QuantizeMillimeters(3e6F), base::Overflow);
}

TEST(Units, ReconciliationRoundsHalvesToEven) {
    // Ties go to the even neighbour here: 62.5 becomes 62 and 187.5 becomes 188. The yaw of -90
    // wraps to 270 degrees.
    EXPECT_EQ(ToNativePose({0.0625F, 0.1875F, 0}, -90), (NativePose{62, 188, 0, 270000}));
    // Rounding comes after wrapping, so a yaw just below a full turn gives 360000 and not 0.
    EXPECT_EQ(ToNativePose({}, 359.9999F).YawMillidegrees, 360000U);
    // A step is held between 1 and 250 ms: zero is raised to 1 and 300 ms is cut to 250.
    EXPECT_THAT((std::array{ToStepMillis(0), ToStepMillis(0.0015F), ToStepMillis(0.3F)}), ElementsAre(1, 2, 250));
    // 3142 mrad is 180.023 degrees. The negative angle wraps to 360 - 180.023 = 179.977.
    EXPECT_EQ(MilliradiansToMillidegrees(3142), 180023U);
    EXPECT_EQ(MilliradiansToMillidegrees(-3142), 179977U);
}

}  // namespace
}  // namespace quarne::session
