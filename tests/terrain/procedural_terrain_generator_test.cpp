/*
 * Pins the generated terrain to fixed numbers, from seed and noise up to finished heights, then
 * checks that the ways of producing it agree: single points, a chunk made by a background task,
 * and a whole map filled over several frames. A changed number means a changed world for the same
 * seed.
 */
#include "terrain/generation/procedural_terrain_generator.hpp"

#include "content/geodata/geo_manifest.hpp"
#include "support/test_engine.hpp"
#include "terrain/generation/value_noise.hpp"

#include <gtest/gtest.h>

namespace quarne::terrain {
namespace {

using namespace ProceduralTerrainGenerator;

// Written out rather than computed, so that a change in StableSeed shows up in the first test and
// does not shift the expected heights along with it.
constexpr std::int32_t Seed = -1733324948;

content::GeoManifest SquareKilometre() {
    return {.Origin = {0, 0}, .SizeMeters = {1024, 1024}, .HeightRange = {0, 100}};
}

// Exists to give the routine a component to run on.
struct Owner : engine::Component {};

}  // namespace

TEST(ProceduralTerrain, GivesTheHeightsThatEveryOtherClientGets) {
    EXPECT_EQ(StableSeed("abc", "1"), Seed);
    EXPECT_EQ(ValueNoise::Hash01(0, 0, 0), 0);
    EXPECT_NEAR(ValueNoise::Hash01(1, 0, 0), 0.741473, 1e-6);
    EXPECT_NEAR(ValueNoise::Hash01(0, 1, 0), 0.995734, 1e-6);
    EXPECT_NEAR(ValueNoise::Noise2D(0.5, 0.5, 0), 0.634331, 1e-6);
    EXPECT_NEAR(SampleWorldHeight(SquareKilometre(), {}, Seed, 512, 512), 60.0277, 1e-4);
    // The same height 28 metres further east shows that the ground is level around the middle of
    // the map.
    EXPECT_NEAR(SampleWorldHeight(SquareKilometre(), {}, Seed, 540, 512), 60.0277, 1e-4);
    EXPECT_NEAR(SampleWorldHeight(SquareKilometre(), {}, Seed, 100, 900), 50.9825, 1e-4);
}

TEST(ProceduralTerrain, ChunksAgreeWithPointsAndStopWhenAsked) {
    tests::TestEngine engine;
    const auto snapshot = CreateSnapshot(SquareKilometre(), {}, Seed);
    auto chunk = GenerateChunkAsync(engine.Tasks(), snapshot, 5, -256, 512, 256);
    engine.Tasks().WaitUntilIdle();
    // Five samples over 256 metres are 64 apart. Row 1, column 3 is thus x = -256 + 192 = -64 and
    // z = 512 + 64 = 576, and must match exactly.
    EXPECT_EQ(snapshot.ToMeters(chunk.Take()[1 * 5 + 3]), SampleWorldHeight(SquareKilometre(), {}, Seed, -64, 576));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(GenerateChunkData(snapshot, 5, 0, 0, 256, stop.get_token()), base::Cancelled);
    // One sample a side leaves no spacing to compute. The call itself throws, before there is a
    // task to wait for.
    EXPECT_THROW((void)GenerateChunkAsync(engine.Tasks(), snapshot, 1, 0, 0, 256), base::InvalidArgument);
}

TEST(ProceduralTerrain, TheWholeMapSinksAtItsEdgesAndLiftsTheSpawnToTheGround) {
    tests::TestEngine engine;
    auto manifest = SquareKilometre();
    manifest.DefaultSpawn = {.X = 512, .Y = 512};
    Heights heights(9 * 9);
    // The routine writes into `heights` and `manifest` while it runs, so both must outlive it.
    // Nine rows at four a frame take three frames: 4 + 4 + 1.
    const auto routine = engine.Create().Add<Owner>().StartRoutine(Generate({heights, 9}, manifest, {}, Seed, 4));

    engine.StepFrames(2);
    EXPECT_TRUE(routine.IsRunning());
    engine.StepFrame();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FLOAT_EQ(heights.back(), 0.08f);
    EXPECT_NEAR(manifest.DefaultSpawn->Z, 60.0277, 1e-4);
}

}  // namespace quarne::terrain
