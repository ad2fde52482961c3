/*
 * Applies batches of replicated operations to an EntityStore and checks what comes out of it: the
 * events it pushes into the shared EventQueue, the stored snapshots, and the transforms it
 * interpolates for drawing. The fixture applies tick n at n * 50 ms and samples entity 1, carrying
 * one interpolation state from sample to sample. Enter, Move and Leave build the operations from
 * plain millimetres.
 */
#include "native/replication/entity_store.hpp"

#include "native/replication/quantization.hpp"
#include "sandbox/faulty_link.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Division and remainder both round toward zero, so cell * CellMillimeters + local gives x back
// for negative positions too.
NativeReplicationOperation Place(std::uint32_t kind, std::uint64_t entityId, std::int64_t x, std::uint16_t yaw = 0) {
    return {.EntityId = entityId,
            .OpKind = kind,
            .PayloadFlags = ZELTO_NET_HAS_TRANSFORM,
            .Transform = {.CellX = static_cast<std::int32_t>(x / CellMillimeters),
                          .LocalX = static_cast<std::int16_t>(x % CellMillimeters),
                          .Yaw = yaw}};
}

NativeReplicationOperation Enter(std::uint64_t entityId, std::int64_t x = 0, std::uint16_t yaw = 0) {
    return Place(ZELTO_NET_OP_ENTER, entityId, x, yaw);
}

NativeReplicationOperation Move(std::uint64_t entityId, std::int64_t x, std::uint16_t yaw = 0) {
    return Place(ZELTO_NET_OP_DELTA, entityId, x, yaw);
}

// Only the id is set; the default operation kind is the one that removes an entity.
NativeReplicationOperation Leave(std::uint64_t entityId) {
    return {entityId};
}

class EntityStoreTest : public testing::Test {
protected:
    /// The batch arrives exactly on its tick. Its events are spelled "+1", "~1" and "-1".
    std::vector<std::string> Apply(std::uint64_t tick, const std::vector<NativeReplicationOperation>& operations) {
        store.Apply(tick, operations, tick * 50ms);
        std::vector<std::string> spelled;
        while (const auto event = events.TryTake(EntityEvents)) {
            // The event kind is used as an index into the three signs, so the entered, changed and
            // left kinds must stay consecutive and in that order.
            spelled.push_back("+~-"[event->EventKind - ZELTO_NET_EVENT_ENTITY_ENTERED] +
                              std::to_string(event->SubjectId));
            // Holds the flags of the last event only, so it is meaningful after a batch that
            // yields a single one.
            lastFlags = event->Flags;
        }
        return spelled;
    }

    NativeReplicationRenderTransform Sample(Time now) {
        NativeReplicationRenderTransform transform{};
        store.SampleOne(1, transform, state, now, {});
        return transform;
    }

    // The store is built on the queue, so the queue must be declared first.
    EventQueue events;
    EntityStore store{events};
    NativeReplicationInterpolationState state{};
    std::uint32_t lastFlags = 0;
};

TEST_F(EntityStoreTest, EventsNameOnlyEntitiesThatAreStillThere) {
    // Entity 4 enters and leaves within one batch and is never mentioned. A move of the unknown 5
    // and a departure of the unknown 6 are passed over without an error.
    EXPECT_THAT(Apply(1, {Enter(1), Enter(2), Enter(3), Move(3, 5), Enter(4), Leave(4), Move(5, 1), Leave(6)}),
                ElementsAre("+1", "+2", "+3", "~3"));
    // The move of 1 is swallowed by its departure. Entity 2 leaves and comes back, so both are
    // told. Entering 3 again where it already stands changes nothing and gives no event.
    EXPECT_THAT(Apply(2, {Move(1, 9), Leave(1), Move(2, 9), Leave(2), Enter(2, 7), Enter(3, 5)}),
                ElementsAre("-1", "-2", "+2"));
    EXPECT_EQ(store.Count(), 2U);
    EXPECT_EQ(store.Find(2)->WorldXMillimeters, 7);
    EXPECT_EQ(store.Find(3)->WorldXMillimeters, 5);

    // Clear must also withdraw the pending event of entity 8, which no longer exists.
    store.Apply(3, std::array{Enter(8)}, 1s);
    store.Clear();
    EXPECT_FALSE(events.TryTake(EntityEvents));
}

TEST_F(EntityStoreTest, AChangeNamesJustTheComponentsThatChanged) {
    // A full turn is 65,536 units, so 49,152 is three quarters of it, or 270,000 millidegrees.
    auto operation = Enter(1, -32'500, 49'152);
    operation.PayloadFlags |= ZELTO_NET_HAS_HEALTH | ZELTO_NET_HAS_HEALTH_VALUE | ZELTO_NET_HAS_STATUSES;
    operation.StatusCount = 1;
    Apply(1, {operation});
    EXPECT_EQ(store.Find(1)->WorldXMillimeters, -32'500);
    EXPECT_EQ(store.Find(1)->YawMillidegrees, 270'000U);

    // Taking away the health value counts as a change of health. Entering again with the same
    // transform and statuses adds no flag for them.
    operation.PayloadFlags &= ~ZELTO_NET_HAS_HEALTH_VALUE;
    EXPECT_THAT(Apply(2, {operation}), ElementsAre("~1"));
    EXPECT_EQ(lastFlags, ZELTO_NET_HAS_HEALTH);
    operation.Statuses[0].Stacks = 2;
    Apply(3, {operation});
    EXPECT_EQ(lastFlags, ZELTO_NET_HAS_STATUSES);
}

TEST_F(EntityStoreTest, ABatchWithABadOperationChangesNothing) {
    // The bad operation follows a good Enter(1), so a store that checked while applying would
    // leave entity 1 behind.
    for (const NativeReplicationOperation& bad :
         {Enter(0), {.EntityId = 2, .OpKind = 3}, {.EntityId = 2, .StatusCount = 9}}) {
        EXPECT_NE(tests::ErrorOf<base::InvalidData>([&] { Apply(1, {Enter(1), bad}); }), "(no error)");
        EXPECT_EQ(store.Count(), 0U);
    }
}

TEST_F(EntityStoreTest, KindsThatNobodyPollsCrowdOutNoEventOfTheLargestBatch) {
    std::vector<NativeReplicationOperation> operations;
    for (std::uint64_t id = 1; id <= 16'384; ++id)
        operations.push_back(Enter(id));
    store.Apply(1, operations, 0s);
    for (int count = 0; count < 300'000; ++count)
        events.Push({ZELTO_NET_EVENT_SESSION_CHANGED});
    // The empty batch adds no events; the call only drains the 16,384 that were waiting before the
    // flood of another kind.
    EXPECT_EQ(Apply(2, {}).size(), operations.size());
}

TEST_F(EntityStoreTest, ARunnerIsDrawnSmoothlyThroughLossAndJitter) {
    sandbox::FaultyLink link({.Loss = 0.05, .Delay = 50ms, .Jitter = 40ms}, 5);
    // The counter is a single byte, so it has to stop below 256. Its 249 ticks reach 12.45 s and
    // outlast the drawing loop.
    for (std::uint8_t tick = 1; tick < 250; ++tick)
        link.Put({{tick}}, tick * 50ms);

    std::uint8_t newest = 0;
    std::int64_t previous = 0;
    for (Time now{}; now < 12s; now += 10ms) {
        while (const auto parcel = link.TryTake(now)) {
            // A late parcel must not turn time back, so the newest tick seen is applied again in
            // its place.
            newest = std::max(newest, parcel->Datagram[0]);
            store.Apply(newest, std::array{Enter(1, newest * 300)}, now);
        }
        const auto step = Sample(now).WorldXMillimeters - previous;
        previous += step;
        // The runner covers 300 mm in a 50 ms tick, which is 60 mm per 10 ms frame. The first half
        // second is given a wide margin while the delay settles.
        ASSERT_NEAR(step, 60, now < 500ms ? 600 : 8) << now.count();
    }
    EXPECT_THAT(state.DelayMillis, testing::AllOf(testing::Gt(110U), testing::Lt(200U)));
    EXPECT_EQ(state.Flags, ZELTO_NET_INTERPOLATION_READY);
}

TEST_F(EntityStoreTest, GuessesOnlyWhileBatchesFailAndNotFar) {
    Apply(1, {Enter(1, 0, 65'000)});
    Apply(2, {Move(1, 100, 536)});
    // The drawing runs 100 ms behind, so 175 ms shows the moment 75 ms, halfway between the two
    // batches. The yaw takes the short way round: 65,000 is 536 below the full turn and the goal
    // is 536 above it, so the middle is 0.
    const auto between = Sample(175ms);
    EXPECT_EQ(std::tuple(between.WorldXMillimeters, between.YawMillidegrees, between.Flags),
              std::tuple(50, 0, ZELTO_NET_SAMPLE_INTERPOLATED));
    // At 150 ms the walk of 100 mm per tick is carried on to 200. It goes on for at most 200 ms
    // past the last batch, which gives 100 + 4 * 100 = 500, and after a long silence the entity is
    // back at its last known place.
    EXPECT_EQ(Sample(250ms).WorldXMillimeters, 200);
    const auto clamped = Sample(900ms);
    EXPECT_EQ(std::tuple(clamped.WorldXMillimeters, clamped.Flags),
              std::tuple(500, ZELTO_NET_SAMPLE_EXTRAPOLATED | ZELTO_NET_SAMPLE_CLAMPED));
    EXPECT_EQ(Sample(3s).WorldXMillimeters, 100);

    // It sets off from rest instead of leaping to where an even walk would have brought it by now.
    Apply(100, {Move(1, 200)});
    EXPECT_EQ(Sample(5s).WorldXMillimeters, 100);
    // An empty batch still moves time on and tells the store that the entity stayed at 200.
    Apply(101, {});
    EXPECT_EQ(Sample(5'200ms).WorldXMillimeters, 200);

    // A leap this long is not drawn as a glide: it shows at once, without the usual delay.
    Apply(105, {Move(1, 900'000)});
    EXPECT_EQ(Sample(5'250ms).WorldXMillimeters, 900'000);
}

TEST_F(EntityStoreTest, LeapsBetweenTheLimitsOfTheWireAreDrawnWithinThem) {
    const auto at = [](std::uint32_t kind, std::int32_t cell, std::int16_t local) {
        return NativeReplicationOperation{
            .EntityId = 1,
            .OpKind = kind,
            .PayloadFlags = ZELTO_NET_HAS_TRANSFORM,
            .Transform = {.CellX = cell, .CellZ = cell, .LocalX = local, .LocalZ = local}};
    };
    using Cell = std::numeric_limits<std::int32_t>;
    using Local = std::numeric_limits<std::int16_t>;
    const auto highest = Cell::max() * CellMillimeters + Local::max();
    const auto lowest = Cell::min() * CellMillimeters + Local::min();

    // Two leaps across the whole range give an enormous speed, and carrying it on past the last
    // batch would overshoot the range. X and Z get equal input, so a difference between them means
    // that one was treated differently.
    Apply(1, {at(ZELTO_NET_OP_ENTER, Cell::max(), Local::max())});
    Apply(2, {at(ZELTO_NET_OP_DELTA, Cell::min(), Local::min())});
    Apply(3, {at(ZELTO_NET_OP_DELTA, Cell::max(), Local::max())});
    for (Time now = 100ms; now < 2s; now += 10ms) {
        const auto sample = Sample(now);
        ASSERT_GE(sample.WorldXMillimeters, lowest) << now.count();
        ASSERT_LE(sample.WorldXMillimeters, highest) << now.count();
        ASSERT_EQ(sample.WorldZMillimeters, sample.WorldXMillimeters) << now.count();
    }
}

}  // namespace
}  // namespace quarne::native
