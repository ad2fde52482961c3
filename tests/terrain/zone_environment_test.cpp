/*
 * Checks the revision rules of a zone's environment state, the merging of deltas into it, and a
 * runtime that follows the state published by a hub. A full Replace sets the starting point, and
 * deltas are then accepted or refused against its revision.
 */
#include "terrain/environment/zone_environment_runtime.hpp"

#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::terrain {

TEST(ZoneEnvironment, TakesOnlyDeltasThatFollowItsRevision) {
    // Each state starts at revision 5. A delta without numbers counts up to 6, and a base of 0
    // skips the base check, but revision 5 is not newer and a base of 3 does not match.
    const struct {
        std::uint64_t Base, Revision, Result;
    } cases[] = {{0, 0, 6}, {0, 5, 5}, {0, 9, 9}, {3, 9, 5}, {5, 7, 7}};
    for (const auto& [base, revision, result] : cases) {
        ZoneEnvironmentState state;
        state.Replace(5, 0, {}, {}, {}, {}, true);
        EXPECT_EQ(state.ApplyDelta({.BaseRevision = base, .Revision = revision}), result != 5);
        EXPECT_EQ(state.Revision(), result);
    }
    // A state made from a legacy manifest refuses deltas altogether.
    EXPECT_FALSE(ZoneEnvironmentState::FromLegacyManifest(12.5f)->ApplyDelta({}));
}

TEST(ZoneEnvironment, ADeltaChangesOnlyWhatItCarries) {
    // Id 0 is dropped, and of the two entries for 7 the later one stays.
    const WaterBodyState bodies[] = {{.WaterBodyId = 0}, {.WaterBodyId = 7}, {.WaterBodyId = 7, .FlowSpeed = 2}};
    ZoneEnvironmentState state;
    state.Replace(1, 0, bodies, {.Type = WeatherKind::Rain}, {}, {}, true);
    int announced = 0;
    const auto subscription = state.WaterBodyChanged.Subscribe([&](const auto&) { ++announced; });

    // Body 8 is unknown, so it is neither added nor announced. Body 7 takes the new level but
    // keeps its flow speed, which the delta leaves out.
    ASSERT_TRUE(state.ApplyDelta({.WaterBodies = {{.WaterBodyId = 7, .TargetLevelMeters = 3}, {.WaterBodyId = 8}}}));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(state.WaterBodies().size(), 1u);
    EXPECT_EQ(state.TryGetWaterBody(7)->LevelMeters, 3);
    EXPECT_EQ(state.TryGetWaterBody(7)->FlowSpeed, 2);
    EXPECT_EQ(state.Weather().Type, WeatherKind::Rain);
}

TEST(ZoneEnvironment, TheRuntimeFollowsTheHubWhileEnabled) {
    tests::TestEngine engine;
    auto& hub = engine.Service<ZoneEnvironmentHub>();
    auto& runtime = engine.Create().Add<ZoneEnvironmentRuntime>();
    hub.Publish(ZoneEnvironmentState::FromLegacyManifest(1));
    EXPECT_EQ(&runtime.State(), hub.Current().get());

    runtime.SetEnabled(false);
    // The disabled runtime misses this and keeps its last state. Enabling it fetches the hub's
    // current one, where null stands for an empty environment.
    hub.Publish(nullptr);
    EXPECT_EQ(runtime.State().WaterBodies().size(), 1u);
    runtime.SetEnabled(true);
    EXPECT_TRUE(runtime.State().WaterBodies().empty());
}

}  // namespace quarne::terrain
