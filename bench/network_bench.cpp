/*
 * Measures the native network library at three levels: ordered delivery over a simulated lossy
 * path, sampling of the entity store, and a live connection that first idles and then goes silent.
 * The first runs on a simulated clock and gives delays in simulated time. The other two depend on
 * the machine, and the last really sleeps for ten seconds. Both allocation and time are watched
 * while sampling, because it is meant to run every frame.
 */
#include "base/format.hpp"
#include "native/replication/entity_store.hpp"
#include "native/simulated_path.hpp"
#include "sandbox/test_client.hpp"
#include "support/figures.hpp"

#include <ctime>

using namespace quarne;
using namespace std::chrono_literals;

namespace {

/// Twenty minutes on a stepped clock: the figure is the protocol's, not this machine's.
void MeasureOrderedDelivery(double loss, double targetMillis) {
    constexpr native::Time Interval = 50ms;
    tests::SimulatedPath path({.Loss = loss, .Delay = 50ms});
    std::vector<double> deliveryMillis;
    while (path.Now < 20min) {
        // Queues one message at each multiple of 50 ms, numbered by that multiple. The clock's
        // steps therefore have to land on those multiples.
        if (path.Now % Interval == native::Time())
            path.Sender.Queue(tests::Numbered(path.Now / Interval, native::DeliveryClass::ReliableOrdered));
        for (const auto& arrival : path.Step()) {
            // The number alone gives back the time of queuing: message 3 was queued at 150 ms, so
            // an arrival at 260 ms took 110 ms.
            const auto queuedAt = Interval * static_cast<std::int64_t>(arrival.Header.RequestId);
            deliveryMillis.push_back(static_cast<double>(native::WholeMillis(path.Now - queuedAt)));
        }
    }
    bench::ReportAtMost(base::Format("network: ordered delivery at {0:P0} loss, 99th percentile", loss),
                        bench::Percentile(deliveryMillis, 0.99), targetMillis, "ms");
}

void MeasureSampling() {
    constexpr std::size_t Count = 10'000;
    native::EventQueue events;
    native::EntityStore store(events);
    std::vector<NativeReplicationOperation> operations(Count);
    std::vector<NativeReplicationRenderTransform> transforms(Count);
    std::vector<NativeReplicationInterpolationState> states(Count);
    std::vector<double> samples;
    std::uint64_t allocations = 0;

    // The tick is also used as a position. At 200 ticks, tick * 100 reaches 20,000, but from tick
    // 328 on it would no longer fit the 16 bits of LocalX.
    for (std::int16_t tick = 1; tick <= 200; ++tick) {
        for (std::size_t index = 0; index < Count; ++index) {
            operations[index] = {.EntityId = index + 1,
                                 .OpKind = ZELTO_NET_OP_ENTER,
                                 .PayloadFlags = ZELTO_NET_HAS_TRANSFORM,
                                 .Transform = {.LocalX = static_cast<std::int16_t>(tick * 100), .LocalZ = tick}};
        }
        store.Apply(tick, operations, tick * 50ms);
        // Nobody reads these events here, so they are thrown away each tick and do not pile up
        // over 200 ticks of 10,000 operations.
        events.Discard(native::EveryEvent);
        // Three samples within one 50 ms tick, as frames would take them, so most fall between two
        // updates. That makes 600 samples in all.
        for (const auto sinceTick : {0ms, 17ms, 33ms}) {
            samples.push_back(bench::MillisecondsOf([&] {
                // Counted inside the timed work, so that the growth of the samples vector stays
                // out.
                const auto before = bench::AllocationCount();
                store.SampleAll(transforms, states, tick * 50ms + sinceTick, 100ms);
                allocations += bench::AllocationCount() - before;
            }));
        }
    }
    bench::ReportAtMost("network: sampling 10,000 moving entities", bench::Percentile(samples, 0.5), 0.5, "ms");
    bench::ReportAtMost("network: allocations while sampling", static_cast<double>(allocations), 0, "");
}

/// In real time and over real sockets. The sandbox runs in this process too, so the load covers both ends.
void MeasureIdleThenSilentConnection() {
    constexpr auto Stall = 10s;
    sandbox::Sandbox server({.PasswordIterations = 1});
    tests::TestClient client(server.AuthPort());
    client.Register("Ann");
    client.Join(client.Login("Ann").Answer.value()).Answer.value();
    const auto isConnected = [&] { return client.Library.State() == ZELTO_NET_STATE_ZONE_CONNECTED; };

    // std::clock adds up the processor time of all threads in the process, and this thread's sleep
    // adds next to nothing. 0.05 s of work in 10 s gives 0.5 %.
    const auto before = std::clock();
    std::this_thread::sleep_for(Stall);
    const double busySeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    bench::ReportAtMost("network: an idle connection, both ends", 100 * busySeconds / Stall.count(), 0.5, "% core");
    // Has to be asked before the faults below, which break the connection on purpose.
    bench::ReportAtMost("network: connections lost by a caller that stalls for 10 s", isConnected() ? 0 : 1, 0, "");

    // Losing every datagram silences the server without closing anything, so the client can only
    // notice by the lack of traffic.
    server.SetFaults({.Loss = 1});
    const double millis = bench::MillisecondsOf([&] { std::ignore = client.Await(std::not_fn(isConnected)); });
    bench::ReportAtMost("network: time to report a silent server", millis / 1'000, 10, "s");
}

}  // namespace

int main() {
    MeasureOrderedDelivery(0.05, 200);
    MeasureOrderedDelivery(0.20, 500);
    MeasureSampling();
    MeasureIdleThenSilentConnection();
}
