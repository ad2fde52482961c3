/*
 * Tests the sandbox zone's movement, its wandering crowd and its replication without any network.
 * The first two run on an invented coast whose heights follow from a formula, so the expected
 * places can be worked out by hand. The replicator is tested alone, with one entity that is moved
 * by assignment and batches that are either lost or confirmed.
 */
#include "sandbox/zone/crowd.hpp"
#include "sandbox/zone/replicator.hpp"

#include <gmock/gmock.h>
#include <set>

namespace quarne::sandbox {
namespace {

using Mode = protocol::AuthoritativeMovementMode;
using protocol::MovementModeRequest;
using protocol::ReplicationOpKind;
using testing::ElementsAre;

/// A beach that falls away to the north, with a cliff to the south.
struct Coast : Ground {
    // The beach meets the water level of 0 at Z = 5,000, as 1,000 - 5,000 / 5 = 0. South of Z =
    // -10,000 each unit adds 2 more: at -11,000 the height is 1,000 + 2,200 + 2,000 = 5,200.
    std::int64_t HeightAt(MapPoint point) const override {
        return 1'000 - point.Z / 5 + 2 * std::max<std::int64_t>(-point.Z - 10'000, 0);
    }
    std::optional<std::int64_t> WaterLevelAt(MapPoint) const override { return 0; }
};

TEST(Body, WadesThenSwimsAndCannotClimbACliff) {
    const Coast coast;
    Body body(coast, {}, 0);
    std::vector<Mode> modes{body.Where().Mode};
    const auto run = [&](std::int8_t forward, int steps) {
        for (int step = 0; step < steps; ++step) {
            body.Step({forward, 0, 0, MovementModeRequest::Run}, 50);
            // Only changes are noted, so the list is the sequence of modes however many steps each
            // lasted.
            if (modes.back() != body.Where().Mode)
                modes.push_back(body.Where().Mode);
        }
    };
    run(127, 100);
    EXPECT_EQ(body.Where().Position.Y, -Body::FloatingDepth);
    // Three times as many steps as on the way out, enough to come ashore and be stopped at the
    // foot of the cliff.
    run(-127, 300);
    EXPECT_THAT(modes, ElementsAre(Mode::Grounded, Mode::Wading, Mode::Swimming, Mode::Wading, Mode::Grounded));
    EXPECT_NEAR(body.Where().Position.Z, -10'000, 500);
}

TEST(Crowd, WandersNearTheSpawnPointWithDryFeet) {
    const Coast coast;
    Crowd crowd(coast, 16);
    std::vector<Entity> start;
    crowd.AppendTo(start);
    std::set<std::uint64_t> travelled;
    for (int tick = 0; tick < 2'400; ++tick) {
        crowd.Step(50);
        std::vector<Entity> entities;
        crowd.AppendTo(entities);
        for (const auto& [id, kind, pose] : entities) {
            ASSERT_LT(WaterDepthAt(coast, PointOf(pose.Position)), 300) << id;
            ASSERT_LT(pose.Position.Level().Length(), 45'000) << id;
            // Relies on the ids running from 1 in the order of the first listing.
            if ((pose.Position - start[id - 1].At.Position).Length() > 5'000)
                travelled.insert(id);
        }
    }
    EXPECT_EQ(travelled.size(), 16U);
}

TEST(Replicator, RepeatsEachChangeUntilABatchWithItIsConfirmed) {
    Replicator replicator;
    std::vector<Entity> world{{7}};
    std::uint64_t tick = 0;
    const auto next = [&](bool arrives) -> std::optional<ReplicationOpKind> {
        const auto batch = replicator.Update(++tick, world, {}).at(0);
        // Bit 2 counts back two from the highest id, BatchId + 2, to the batch just made, so the
        // confirmation has to be found in the bitmap.
        if (arrives)
            replicator.Confirm({.HighestCompletedBatchId = batch.BatchId + 2, .RecentCompletedBitmap = 0b100});
        return batch.Operations.empty() ? std::nullopt : std::optional(batch.Operations.at(0).OpKind);
    };
    const std::pair<std::int64_t, ReplicationOpKind> places[] = {{0, ReplicationOpKind::Enter},
                                                                 {5, ReplicationOpKind::Delta},
                                                                 {900'000, ReplicationOpKind::Leave},
                                                                 {5, ReplicationOpKind::Enter}};
    // At each place the first batch is lost, so the second must repeat the operation; once that
    // one is confirmed, the third has nothing to say. After the Leave, the return is an Enter
    // again, not a Delta.
    for (const auto& [x, expected] : places) {
        world[0].At.Position.X = x;
        EXPECT_EQ(next(false), expected);
        EXPECT_EQ(next(true), expected);
        EXPECT_EQ(next(true), std::nullopt);
    }
}

}  // namespace
}  // namespace quarne::sandbox
