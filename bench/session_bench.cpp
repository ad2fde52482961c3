/*
 * Measures the managed side of replication without a socket: encoded datagrams are handed straight
 * to a client, which decodes them and passes the batches on to a registry. One part times the way
 * from datagram to registry event, the other the sampling of all entities for their views. Both
 * need the handshake in the receiver's constructor first, and tick 1 before any later tick, since
 * only tick 1 makes the entities enter.
 */
#include "protocol/payload_codec.hpp"
#include "protocol/sample_frames.hpp"
#include "session/client/zelto_client.hpp"
#include "session/replicated_entity_registry.hpp"
#include "support/figures.hpp"

using namespace quarne;

namespace {

constexpr std::uint64_t Epoch = 1;
constexpr int Rounds = 200;

/// A request client and its registry, fed by hand instead of from a socket.
class Receiver {
public:
    // Plays the server's part. Login and join each return a request id, and the reply has to carry
    // that id. The epoch granted here is the one that every batch is encoded with.
    Receiver() {
        Client.Connect("127.0.0.1:9");
        Reply(Client.Login("bench", "bench"), protocol::AuthGranted{.Zone = {"127.0.0.1", 9}});
        Reply(Client.JoinZone(0), protocol::ZoneAccepted{.ReplicationEpoch = Epoch});
        subscriptions += Client.ReplicationBatchReceived.Subscribe([&](const auto& batch) { Registry.Apply(batch); });
        subscriptions += Registry.EntityEntered.Subscribe([&](const auto&) { ++Events; });
        subscriptions += Registry.EntityChanged.Subscribe([&](const auto&, auto) { ++Events; });
    }

    void Receive(const std::vector<base::Bytes>& datagrams) {
        for (const auto& datagram : datagrams)
            Client.Dispatch(datagram, 0);
    }

    session::ZeltoClient Client;
    session::ReplicatedEntityRegistry Registry{Client};
    std::size_t Events = 0;

private:
    void Reply(std::uint64_t requestId, const auto& record) {
        Receive({protocol::DatagramCodec::Encode(record.Kind, requestId, protocol::PayloadCodec::Encode(record))});
    }

    // Declared last and so destroyed first, while the client, registry and counter that the
    // handlers refer to still exist.
    base::Subscriptions subscriptions;
};

/// Everyone enters in the first tick and takes a step in each later one.
std::vector<base::Bytes> DatagramsOfTick(int tick, int entities) {
    std::vector<protocol::DecodedEntityOp> operations;
    for (int id = 1; id <= entities; ++id) {
        // Integer division spreads the entities over cells: ids 1 to 99 fall in cell 0, 100 to 199
        // in cell 1, and 1000 in cell 10.
        const protocol::QuantizedTransform pose{.Cell = {id / 100, 0, 0}, .LocalZ = static_cast<std::int16_t>(tick)};
        operations.push_back(tick == 1 ? tests::Enter(id, pose) : tests::MoveTo(id, pose));
    }
    auto datagrams = protocol::ReplicationCodec::EncodeBatch(Epoch, tick, operations);
    // A batch may be split over several payloads. Each is framed in place and keeps its position
    // in the order.
    for (auto& payload : datagrams)
        payload = tests::FrameDatagram(tick, payload);
    return datagrams;
}

void MeasureOperations() {
    constexpr int Entities = 1000;
    Receiver receiver;
    std::vector<double> millionsPerSecond;
    for (int tick = 1; tick <= Rounds; ++tick) {
        // Encoding is done before the clock starts, so only receiving is timed.
        const auto datagrams = DatagramsOfTick(tick, Entities);
        receiver.Events = 0;
        const double milliseconds = bench::MillisecondsOf([&] { receiver.Receive(datagrams); });
        // Counts the events that came out, not the operations sent in, so lost ones lower the
        // figure. 1000 events in 0.5 ms are 2 million per second.
        millionsPerSecond.push_back(static_cast<double>(receiver.Events) / milliseconds / 1000);
    }
    bench::ReportAtLeast("session: entity operations, datagram to registry event",
                         bench::Percentile(millionsPerSecond, 0.5), 2, "million/s");
}

void MeasureSampling() {
    constexpr int Entities = 10'000;
    Receiver receiver;
    // One tick of entering and three of steps, so that every entity has several positions behind
    // it.
    for (int tick = 1; tick <= 4; ++tick)
        receiver.Receive(DatagramsOfTick(tick, Entities));

    std::vector<ports::ReplicationRenderTransform> transforms;
    std::vector<ports::ReplicationInterpolationState> states;
    const std::function<void()> sample = [&] {
        if (receiver.Registry.SampleRenderTransforms(transforms, states) != Entities)
            throw base::InvalidOperation("Not every entity was sampled.");
    };
    // The first call lets both vectors grow to their size. Without it that growth would show up
    // among the allocations.
    sample();

    std::vector<double> samples(Rounds);
    const auto allocationsBefore = bench::AllocationCount();
    for (auto& milliseconds : samples)
        milliseconds = bench::MillisecondsOf(sample);
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    bench::ReportAtMost("session: sample 10,000 entities for their views", bench::Percentile(samples, 0.5), 0.5, "ms");
    bench::ReportAtMost("session: allocations while sampling", allocations, 0, "");
}

}  // namespace

int main() {
    MeasureOperations();
    MeasureSampling();
}
