/*
 * Drives the client's link logic with a clock that the tests set themselves, so half a minute of
 * repeats or an hour of sleep passes at once and without a socket. RunUntil moves the clock and
 * collects what the link sends, and Deliver feeds it a datagram and tells whether the caller would
 * see it. Both use the same `now`, so the order of the calls is the timeline of a test.
 */
#include "native/transport/client_link.hpp"

#include "protocol/records.hpp"

#include <gmock/gmock.h>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The delivery class is unreliable, yet sign-in requests are repeated until answered; the first
// test pins down that schedule.
constexpr Route SignIn{DeliveryClass::Unreliable, TransportChannel::SessionControl, Priority::Critical};

class ClientLinkTest : public testing::Test {
protected:
    /// The moments, in milliseconds, at which messages of a kind leave.
    std::vector<std::int64_t> RunUntil(Time end, MessageKind watched) {
        std::vector<std::int64_t> moments;
        // Jumps from one deadline to the next. The extra microsecond moves the clock on even if a
        // deadline stays where it was, and the maximum below keeps it from running backwards when
        // a deadline has passed.
        for (; link.NextDeadline() <= end; now += 1us) {
            now = std::max(now, link.NextDeadline());
            for (const auto& datagram : link.Flush(now)) {
                last = protocol::DatagramCodec::DecodeHeader(datagram).Header;
                if (last.Kind == watched)
                    moments.push_back(WholeMillis(now));
            }
        }
        now = end;
        return moments;
    }

    /// True when the caller is handed it.
    template <class Record>
    bool Deliver(const Record& record, std::uint64_t requestId, std::uint64_t epoch = 0) {
        link.Receive(protocol::DatagramCodec::EncodeWithTransport(Record::Kind, {.SessionEpoch = epoch}, requestId,
                                                                  protocol::PayloadCodec::Encode(record)),
                     now);
        // Take removes the message even when its id is not the expected one.
        return link.NextSize() != 0 && link.Take().Header.RequestId == requestId;
    }

    // The answer must repeat the nonce 77 and the request id 1. From then on, datagrams for this
    // link need epoch 9.
    void JoinZone() {
        link.Queue(MessageOf(protocol::ZoneConnectRequest{"ticket", 77}, SignIn, 1), now);
        ASSERT_TRUE(Deliver(protocol::ZoneAccepted{.TransportEpoch = 9, .ClientNonce = 77}, 1));
    }

    ClientLink link;
    Time now{};
    protocol::DatagramHeader last;
};

TEST_F(ClientLinkTest, RepeatsASignInForTenSecondsAndHandsOnOnlyTheFirstAnswer) {
    link.Queue(MessageOf(protocol::AuthLoginRequest{"ann", "secret"}, SignIn, 4), now);
    // The gaps are 250 and 500 ms, then a second each. After 9,750 the next would be 10,750,
    // beyond the ten seconds.
    EXPECT_THAT(RunUntil(30s, MessageKind::AuthLogin),
                ElementsAre(0, 250, 750, 1'750, 2'750, 3'750, 4'750, 5'750, 6'750, 7'750, 8'750, 9'750));
    EXPECT_EQ(last.RequestId, 4U);

    link.Queue(MessageOf(protocol::AuthLoginRequest{"ann", "secret"}, SignIn, 5), now);
    EXPECT_FALSE(Deliver(protocol::AuthGranted(), 4));
    // Has the right request id but is no answer to a login, so the repeats must go on: at 30,000
    // and 30,250.
    link.Receive(protocol::DatagramCodec::Encode(MessageKind::ReplicationFrame, 5, {}), now);
    link.Take();
    EXPECT_THAT(RunUntil(30'300ms, MessageKind::AuthLogin), ElementsAre(30'000, 30'250));
    EXPECT_TRUE(Deliver(protocol::AuthGranted(), 5));
    EXPECT_FALSE(Deliver(protocol::AuthGranted(), 5));
    EXPECT_THAT(RunUntil(40s, MessageKind::AuthLogin), ElementsAre());
}

TEST_F(ClientLinkTest, TakesOnAnEpochOnlyFromTheAnswerToItsOwnRequest) {
    // Carries the right nonce, so what stops it is the moment or the id: first no request is open,
    // then the id is 2 instead of 1, and at last the request is already answered. The attempt with
    // nonce 78 fails on the nonce.
    const protocol::ZoneAccepted forged{.TransportEpoch = 666, .ClientNonce = 77};
    EXPECT_FALSE(Deliver(forged, 1));
    link.Queue(MessageOf(protocol::ZoneConnectRequest{"ticket", 77}, SignIn, 1), now);
    EXPECT_FALSE(Deliver(forged, 2));
    EXPECT_FALSE(Deliver(protocol::ZoneAccepted{.TransportEpoch = 666, .ClientNonce = 78}, 1));
    EXPECT_TRUE(Deliver(protocol::ZoneAccepted{.TransportEpoch = 9, .ClientNonce = 77}, 1));
    EXPECT_FALSE(Deliver(forged, 1, 9));

    EXPECT_FALSE(Deliver(protocol::Pong(), 3, 0));
    EXPECT_TRUE(Deliver(protocol::Pong(), 3, 9));
    RunUntil(1s, {});
    EXPECT_EQ(last.Transport.SessionEpoch, 9U);
}

TEST_F(ClientLinkTest, ProbesASilentZoneAndGivesItUpAfterEightSeconds) {
    JoinZone();
    EXPECT_THAT(RunUntil(3'500ms, MessageKind::ZoneHeartbeat), ElementsAre(1'000, 2'000, 3'000));
    // The link numbers its own heartbeats from the upper half of the range, away from the small
    // ids that callers use here.
    EXPECT_GE(last.RequestId, std::uint64_t{1} << 63);
    // Pings start after five seconds of silence and follow every half second. Ending 1 ms early
    // leaves out the one due at 6,000.
    EXPECT_THAT(RunUntil(6s - 1ms, MessageKind::Ping), ElementsAre(5'000, 5'500));

    now = 6s;
    // Restarts the silence at 6 s, so pings begin at 11 s and the link gives up at 6 + 8 = 14 s.
    Deliver(protocol::Pong(), 3, 9);
    link.Queue(MessageOf(protocol::CharacterListRequest(), {DeliveryClass::ReliableOrdered}, 2), now);
    EXPECT_THAT(RunUntil(13'999ms, MessageKind::Ping), ElementsAre(11'000, 11'500, 12'000, 12'500, 13'000, 13'500));
    EXPECT_FALSE(link.HasFailed());

    RunUntil(14s, {});
    EXPECT_EQ(link.Lifecycle(now).FailureReason, ZELTO_NET_FAILURE_ZONE_SILENCE_PROBE_TIMEOUT);
    // The character list request queued at 6 s was never acknowledged and is counted as expired.
    EXPECT_EQ(link.Statistics().ReliableExpired, 1U);
    EXPECT_EQ(link.NextDeadline(), Never);
}

TEST_F(ClientLinkTest, AMachineThatWakesFromSleepAsksBeforeItGivesUp) {
    JoinZone();
    // No flush happens in between, so the silence is far beyond eight seconds at the first look.
    // The link must still send a ping and wait; 100 ms is too short for a second one.
    now = 1h;
    EXPECT_THAT(RunUntil(now + 100ms, MessageKind::Ping), testing::SizeIs(1));
    EXPECT_FALSE(link.HasFailed());
}

}  // namespace
}  // namespace quarne::native
