/*
 * Drives the native Connection in two ways. Some tests run a sender and a receiver over a
 * SimulatedPath that loses, copies, delays or damages datagrams, then compare the request ids that
 * arrive with those queued. The others feed one Connection by hand: FromPeer encodes a peer's
 * datagram, Receive takes it, and HeaderOf or RequestIdsOf read what Flush gives out. In the
 * hand-fed tests time is just an argument, so deadlines and retransmissions are exact and nothing
 * waits.
 */
#include "native/transport/connection.hpp"

#include "native/simulated_path.hpp"

#include <gmock/gmock.h>
#include <numeric>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;
using enum DeliveryClass;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using tests::Numbered;

protocol::DatagramHeader HeaderOf(base::ByteSpan datagram) {
    return protocol::DatagramCodec::DecodeHeader(datagram).Header;
}

std::vector<std::uint64_t> RequestIdsOf(const std::vector<base::Bytes>& datagrams) {
    std::vector<std::uint64_t> ids;
    for (const auto& datagram : datagrams)
        ids.push_back(HeaderOf(datagram).RequestId);
    return ids;
}

// Only the kind and the transport numbers vary. The default kind is one that Receive hands on to
// its caller, whereas a TransportAck is consumed by the connection itself.
base::Bytes FromPeer(const protocol::TransportMeta& transport, MessageKind kind = MessageKind::GatherAccepted) {
    return protocol::DatagramCodec::EncodeWithTransport(kind, transport, 0, {});
}

TEST(Connection, KeepsEveryClassesPromiseOverAWretchedLinkAndAcrossTheWrap) {
    constexpr std::uint64_t Count = 1'500;
    // The starting number lies 256 short of 2^32, so 1,500 messages of a class carry the numbering
    // past the wrap early in the run.
    tests::SimulatedPath path({.Loss = 0.25, .Duplicates = 0.25, .Delay = 100ms, .Jitter = 50ms}, 0xFFFF'FF00);
    std::map<DeliveryClass, std::vector<std::uint64_t>> received;
    // One message of each class goes out every ten steps for 15,000 steps; after that the loop
    // runs on only until everything is acknowledged. The bound of 60,000 turns a message that is
    // never acknowledged into a failed comparison instead of an endless loop.
    for (std::uint64_t step = 0; step < 60'000 && (step < Count * 10 || !path.Sender.AllAcknowledged()); ++step) {
        for (const auto delivery : base::EnumValues<DeliveryClass>()) {
            // The priority cycles through four values by message number, so the order within a
            // class has to hold although neighbouring messages differ in urgency.
            if (step % 10 == 0 && step < Count * 10)
                ASSERT_TRUE(path.Sender.Queue(Numbered(step / 10, delivery, static_cast<Priority>(step / 10 % 4))));
        }
        for (const auto& arrival : path.Step())
            received[arrival.Header.Transport.DeliveryClass].push_back(arrival.Header.RequestId);
    }

    std::vector<std::uint64_t> all(Count);
    std::iota(all.begin(), all.end(), 0);
    // These three comparisons look at the order of arrival, so they must come before the sort
    // below. Ordered messages arrive as queued, unordered ones must not have been held back into
    // that order, and sequenced ones may have gaps but never step back.
    EXPECT_EQ(received[ReliableOrdered], all);
    EXPECT_NE(received[ReliableUnordered], all);
    EXPECT_TRUE(std::ranges::is_sorted(received[UnreliableSequenced]));
    for (auto& [delivery, ids] : received) {
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << base::EnumName(delivery);
        // This checks both directions: a reliable class must be complete, and an unreliable one
        // must have lost something, which shows that the link really did drop datagrams.
        EXPECT_EQ(ids == all, IsReliable(delivery)) << base::EnumName(delivery);
    }

    const auto stats = path.Sender.Statistics();
    // The accepted range begins at 200,000, which is two trips of the 100 ms delay, and leaves the
    // rest for jitter.
    EXPECT_NEAR(stats.SrttMicros, 240'000, 40'000);
    EXPECT_GT(stats.ReliableFastRetransmits, 0U);
    EXPECT_GT(stats.CongestionLevel, 0U);
    EXPECT_GT(path.Receiver.Statistics().RxDuplicates, Count);
}

TEST(Connection, NumbersAndAcknowledgesAsAPeerExpects) {
    Connection connection;
    // Packets out of order, and one numbered 0, are all handed on. As none of them is reliable,
    // the Flush that follows has nothing to acknowledge.
    for (const Sequence packet : {1, 2, 5, 4, 0})
        EXPECT_THAT(connection.Receive(FromPeer({.PacketSeq = packet}), 0s), SizeIs(1));
    EXPECT_THAT(connection.Flush(0s), IsEmpty());

    // A reliable datagram is acknowledged each time it comes, but handed on once.
    const auto reliable = FromPeer({.DeliveryClass = ReliableOrdered, .PacketSeq = 6, .ChannelSeq = 1});
    // The loop variable is also the number of our own answer. The first copy gives 2 - 1 = 1
    // arrival and the second 0, yet both are answered, because the peer may have missed the first
    // acknowledgement. Bit n of AckBits stands for packet AckSeq - 1 - n: with AckSeq 6, 0b11011
    // names 5, 4, 2 and 1 and leaves out 3, which never came.
    for (const Sequence packet : {1, 2}) {
        EXPECT_THAT(connection.Receive(reliable, 0s), SizeIs(2 - packet));
        EXPECT_EQ(HeaderOf(connection.Flush(0s).at(0)),
                  (protocol::DatagramHeader{.Transport = {.PacketSeq = packet, .AckSeq = 6, .AckBits = 0b11011}}));
    }
    // An acknowledgement is neither handed on nor answered; otherwise two idle peers would go on
    // acknowledging each other's acknowledgements.
    EXPECT_THAT(connection.Receive(FromPeer({.PacketSeq = 7}, MessageKind::TransportAck), 0s), IsEmpty());
    EXPECT_THAT(connection.Flush(0s), IsEmpty());

    std::vector<Sequence> channelSequences;
    for (const auto delivery : {Unreliable, ReliableOrdered, UnreliableSequenced, ReliableOrdered, RecoveryManaged})
        connection.Queue(Numbered(1, delivery));
    for (const auto& datagram : connection.Flush(0s))
        channelSequences.push_back(HeaderOf(datagram).Transport.ChannelSeq);
    // Each stream counts its own messages from 1, so the two ordered ones get 1 and 2 while the
    // sequenced one starts at 1 again. Unreliable and RecoveryManaged messages belong to no stream
    // and carry 0.
    EXPECT_THAT(channelSequences, ElementsAre(0, 1, 1, 2, 0));
}

TEST(Connection, CountsAndNeverAcknowledgesWhatItCannotTake) {
    // Counter names the statistic that must grow by one, and HasRoom is passed on to Receive to
    // say whether the caller can take a message.
    struct Case {
        base::Bytes Datagram;
        std::uint64_t NativeStats::* Counter;
        bool HasRoom = true;
    };
    const auto reliable = [](std::uint64_t epoch, Sequence packet, Sequence message) {
        return FromPeer({0, ReliableOrdered, {}, epoch, packet, message});
    };
    // The connection under test has epoch 9 and has seen packet 5,000. Hence epochs 8 and 0 are
    // foreign, packet 1 is too far behind, and message 90,000 is too far ahead in its stream.
    const Case cases[] = {
        {base::Bytes(60, 'Z'), &NativeStats::MalformedDatagrams},
        {reliable(8, 5'001, 1), &NativeStats::RxWrongSession},
        {reliable(0, 5'001, 1), &NativeStats::RxWrongSession},
        {reliable(9, 1, 1), &NativeStats::RxTooOld},
        {reliable(9, 5'001, 90'000), &NativeStats::RxRejected},
        {reliable(9, 5'001, 1), &NativeStats::RxDropped, false},
        // What a damaged copy may hold: a number that would leave the genuine ones out of the acknowledgement's reach,
        // and a stream's number on a datagram of a class that has none.
        {reliable(9, 5'066, 1), &NativeStats::RxRejected},
        {FromPeer({0, Unreliable, {}, 9, 5'001, 1}), &NativeStats::MalformedDatagrams},
    };
    for (const auto& [datagram, counter, hasRoom] : cases) {
        Connection connection;
        connection.SetEpoch(9);
        // Numbers far from the first, as after a long loss, are taken from the second of a run.
        for (const Sequence packet : {4'999, 5'000})
            connection.Receive(FromPeer({.SessionEpoch = 9, .PacketSeq = packet}), 0s);
        // The counter is compared with its value after the warm-up, since the leap to 4,999 may
        // have been counted too.
        const auto before = connection.Statistics().*counter;
        EXPECT_THAT(connection.Receive(datagram, 0s, hasRoom), IsEmpty());
        EXPECT_EQ(connection.Statistics().*counter, before + 1);
        // A refused datagram must leave no trace in the acknowledgements. If it did, the peer
        // would stop resending a message that was never handed on.
        EXPECT_THAT(connection.Flush(0s), IsEmpty());
        EXPECT_EQ(connection.State().AckSeq, 5'000U);
    }
}

TEST(Connection, ADamagedCopyOfADatagramCostsNoMessageAcrossTheWrap) {
    constexpr std::uint64_t Count = 1'000;
    tests::SimulatedPath path({.Damaged = 0.3, .Delay = 5ms}, 0xFFFF'FF00);
    std::vector<std::uint64_t> received;
    for (std::uint64_t step = 0; step < 30'000 && (step < Count * 10 || !path.Sender.AllAcknowledged()); ++step) {
        if (step % 10 == 0 && step < Count * 10) {
            path.Sender.Queue(Numbered(step / 10, ReliableOrdered));
            // So that the acknowledgements come back on numbered datagrams, whose copies are damaged too.
            path.Receiver.Queue(Numbered(step / 10, Unreliable));
        }
        for (const auto& arrival : path.Step())
            received.push_back(arrival.Header.RequestId);
    }

    std::vector<std::uint64_t> all(Count);
    std::iota(all.begin(), all.end(), 0);
    // Compared unsorted, so this demands order, completeness and the absence of duplicates at
    // once. The replies queued on the receiver must not show up here either.
    EXPECT_EQ(received, all);
    EXPECT_TRUE(path.Sender.AllAcknowledged());
    // Without this the test would also pass if no damaged copy had ever reached the checks.
    EXPECT_GT(path.Receiver.Statistics().RxRejected, 0U);
}

// The packet numbers run from 1 to 6 without a gap, so only the stream's number decides. After 1,
// the lone 4,000 is held off and 2 still fits. Then 900 is held off as well, but 901 follows it
// directly, so the stream moves there. The price of a genuine leap is its first message, 900.
TEST(Connection, ASequencedStreamLeapsAheadOnlyForARunOfNumbers) {
    Connection connection;
    std::vector<Sequence> taken;
    // A damaged copy that says 4000, then a run that follows a long loss.
    const std::pair<Sequence, Sequence> arrivals[] = {{1, 1}, {2, 4'000}, {3, 2}, {4, 900}, {5, 901}, {6, 902}};
    for (const auto& [packet, message] : arrivals) {
        for (const auto& arrival : connection.Receive(
                 FromPeer({.DeliveryClass = UnreliableSequenced, .PacketSeq = packet, .ChannelSeq = message}), 0s))
            taken.push_back(arrival.Header.Transport.ChannelSeq);
    }
    EXPECT_THAT(taken, ElementsAre(1, 2, 901, 902));
}

TEST(Connection, LeavesOutTheNumbersThatAPeerSaysItHasReceivedBeforeTheyWereSent) {
    Connection connection;
    for (int message = 0; message < 3; ++message)
        connection.Queue(Numbered(1, Unreliable));
    // These three take the packet numbers 1 to 3.
    connection.Flush(0s);
    // A damaged copy made the peer take 5 and 7.
    connection.Receive(FromPeer({.PacketSeq = 1, .AckSeq = 7, .AckBits = 0b11'1010}), 0s);
    std::vector<Sequence> packets;
    for (int message = 0; message < 3; ++message)
        connection.Queue(Numbered(1, Unreliable));
    for (const auto& datagram : connection.Flush(1s))
        packets.push_back(HeaderOf(datagram).Transport.PacketSeq);
    // AckSeq 7 with bits 1, 3, 4 and 5 set claims 7, 5, 3, 2 and 1. A new datagram numbered 5 or 7
    // would look like a duplicate to the peer and count as acknowledged without having been taken,
    // so the numbering steps over both.
    EXPECT_THAT(packets, ElementsAre(4, 6, 8));
}

TEST(Connection, SendsTheMostUrgentFirstInPacedBurstsAndOnlyTheNewestOfAKey) {
    // A queue of four, with bursts of three and a pause of 1 ms between them.
    Connection connection({.TxCapacity = 4, .WorkerSleepMicros = 1'000, .TxBurst = 3});
    connection.Queue(Numbered(1, Unreliable, Priority::Background));
    connection.Queue(Numbered(2, UnreliableSequenced, Priority::Realtime, 7));
    connection.Queue(Numbered(3, UnreliableSequenced, Priority::Realtime));
    connection.Queue(Numbered(4, UnreliableSequenced, Priority::Realtime, 7));
    connection.Queue(Numbered(5, ReliableOrdered, Priority::Reliable));
    EXPECT_FALSE(connection.Queue(Numbered(6, Unreliable, Priority::Background)));
    EXPECT_TRUE(connection.Queue(Numbered(7, ReliableOrdered, Priority::Critical)));

    // Message 4 replaced 2, which has the same key, and took its place ahead of 3. That left 1, 3,
    // 4 and 5 in a full queue: 6 was refused, being no more urgent than the rest, and the critical
    // 7 pushed out 1. So one message was coalesced and two dropped, 3 had to wait for the next
    // burst, and the reliable 5 and 7 remain in flight.
    EXPECT_THAT(RequestIdsOf(connection.Flush(0ms)), ElementsAre(7, 5, 4));
    EXPECT_EQ(connection.NextDeadline(), 1ms);
    EXPECT_THAT(RequestIdsOf(connection.Flush(1ms)), ElementsAre(3));
    const auto stats = connection.Statistics();
    EXPECT_EQ(std::tuple(stats.TxCoalesced, stats.TxDropped, stats.PacingDeferred, stats.ReliableInflight),
              std::tuple(1, 2, 1, 2));
}

TEST(Connection, BacksOffFromAPeerThatNeverAnswersAndTakesAnyCopysAcknowledgement) {
    Connection connection;
    connection.Queue(Numbered(1, ReliableUnordered));
    int copies = 0;
    // Time jumps from deadline to deadline, so each pass stands for one wake-up. NextDeadline has
    // to move forward after a Flush, or this loop would not end.
    for (Time now{}; now < 20s; now = connection.NextDeadline())
        copies += static_cast<int>(connection.Flush(now).size());
    EXPECT_THAT(copies, testing::AllOf(testing::Gt(10), testing::Lt(20)));

    // Every copy goes out under a packet number of its own. Naming the second one settles the
    // message, however many copies followed, and then no deadline is left.
    connection.Receive(FromPeer({.PacketSeq = 1, .AckSeq = 2}, MessageKind::TransportAck), 20s);
    EXPECT_EQ(connection.NextDeadline(), Never);
}

}  // namespace
}  // namespace quarne::native
