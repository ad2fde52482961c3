/*
 * Runs the chunk streamer against small maps and follows a target that stands, travels, jumps or
 * leaves. StartAt places the target, configures the streamer and starts the initial build, which
 * then goes on across frames and background jobs. Settle steps until neither waiting chunks nor
 * height jobs remain, and counts, tile names and reported failures are compared after that.
 * Several tests step by hand instead, to catch the streamer between a finished job and the tile
 * made from it.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/atmosphere.hpp"
#include "support/error_of.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/generation/terrain_generation_profile.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "terrain/streaming/far_terrain_ring.hpp"
#include "terrain/terrain_fixture.hpp"

#include <cmath>

namespace quarne::terrain {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// `TinyMap` grown to sixteen chunks a side, and hilly along both axes.
native::MapSource WideMap() {
    // The map has 1000 units to the metre, so the edge is 4096 metres or 16 chunks of 256, and a
    // partition spans 4 chunks. The slanted wave changes along x and z alike, so a chunk with
    // another chunk's heights would not fit its neighbours.
    auto map = tests::TinyMap();
    map.World.Edge = 4'096'000;
    map.World.PartitionEdge = 1'024'000;
    map.HeightAt = [](std::int64_t x, std::int64_t z) {
        return static_cast<std::int32_t>(9000 * std::sin(static_cast<double>(x + 2 * z) / 90'000));
    };
    return map;
}

// Chunk (5, 0) gives x = 5 * 256 + 128 = 1408 and z = 128.
engine::Vec3 MiddleOf(int x, int z) {
    return engine::Vec3(x, 0, z) * 256.0f + engine::Vec3(128, 0, 128);
}

class StreamerTest : public tests::TerrainFixture {
protected:
    StreamerTest() {
        streamer.Listen(streamer.Failed, [this](const std::string& message) { failures.push_back(message); });
    }

    StreamedWorld World() {
        return {.FollowTarget = target,
                .Package = package,
                .SurfaceRegistry = registry,
                .HeightmapResolution = 33,
                .AlphamapResolution = 16};
    }

    // The target has to stand in place before Configure, which takes it over. Nothing is finished
    // on return, as the build goes on in a routine.
    void StartAt(engine::Vec3 position) {
        target.SetPosition(position);
        streamer.Configure(World());
        streamer.StartRoutine(streamer.BuildInitialArea(position));
    }

    void Settle() {
        // One frame of twice the check interval makes the check for movement fall due. With
        // ordinary frames the counts could still be zero because the move had not been noticed.
        engine.StepFrame(streamer.StreamingSettings().movementCheckInterval * 2);
        ASSERT_TRUE(
            engine.StepUntil([&] { return streamer.PendingChunkCount() + streamer.RunningHeightJobCount() == 0; }));
        engine.StepFrame();
    }

    void MoveTo(engine::Vec3 position) {
        target.SetPosition(position);
        Settle();
    }

    ClientTerrainStreamer& streamer = root.Add<ClientTerrainStreamer>();
    std::vector<std::string> failures;
};

TEST(StreamingSettings, ResolutionsSnapToTheNearestThatTilesCanHave) {
    // Heights snap to a power of two plus one, the others to a power of two, and a tie goes up: 96
    // is nearer to 65, but 97 is 32 away from both 65 and 129 and becomes 129. Values outside the
    // scale end at 33 and 513, or at 16 and 256.
    const std::array<int, 4> cases[] = {
        {100, 129, 24, 32}, {96, 65, 40, 32}, {97, 129, 48, 64}, {1000, 513, 300, 256}, {20, 33, 8, 16}};
    for (const auto& [heights, soundHeights, alpha, soundAlpha] : cases) {
        TerrainStreamingSettings settings{.heightmapResolution = heights, .alphamapResolution = alpha};
        settings.NormalizeLodSettings();
        // The main resolutions are set, but those of lower detail levels are read, so this also
        // shows that the lower levels follow.
        EXPECT_EQ(settings.lowHeightmapResolution, soundHeights);
        EXPECT_EQ(settings.mediumAlphamapResolution, soundAlpha);
    }
}

TEST(StreamingArea, OrdersByDistanceThenHeadingAndWantsExactlyWhatItOffers) {
    const TerrainStreamingSettings settings;
    const ChunkCoordinate center{-4, 7};
    for (const ChunkCoordinate forward : {ChunkCoordinate{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const StreamingArea area{settings, center, forward};
        const auto order = area.ByPriority();
        // These are the 5 by 5 chunks around the centre and a row of 5 beyond them in the
        // direction of travel.
        ASSERT_EQ(order.size(), 30u);
        EXPECT_EQ(order[0], center);
        EXPECT_EQ(order[1], center + forward);
        // The four direct neighbours are equally near and fill places 1 to 4, so the one behind
        // comes last among them.
        EXPECT_EQ(order[4], center - forward);
        EXPECT_EQ(area.GetDesiredLod(order.back()), ChunkLod::Low);
        // The 11 by 11 square reaches past the area on all sides, so it also covers chunks that
        // must be refused. A count of exactly one rules out duplicates.
        for (int index = 0; index < 11 * 11; ++index) {
            const auto coordinate = center + ChunkCoordinate{index % 11 - 5, index / 11 - 5};
            EXPECT_EQ(area.IsCoordinateWanted(coordinate), std::ranges::count(order, coordinate) == 1);
        }
    }
    // A perfect diagonal goes to the x axis, and a movement as short as 0.005 has no direction.
    EXPECT_EQ(QuantizeDirection({-0.5f, 0.5f}), (ChunkCoordinate{-1, 0}));
    EXPECT_EQ(QuantizeDirection({0.005f, 0}), ChunkCoordinate());
}

TEST_F(StreamerTest, TheCentreComesFirstAndCanBeStoodOnAtOnce) {
    Mount(WideMap());
    const auto place = MiddleOf(5, 5) + engine::Vec3(16, 0, 24);
    // The expected height is read from the map itself, independently of the tile and its collider.
    const float ground = engine.Service<content::NativeInstalledMap>().TrySampleHeightMeters(place.x, place.z).value();
    const engine::TerrainTile* reported = nullptr;
    streamer.Listen(streamer.InitialAreaReady, [&](engine::TerrainTile& tile) { reported = &tile; });
    StartAt(place);
    engine.Tasks().WaitUntilIdle();
    // With the jobs done, a single frame must be enough to show the centre and let a ray hit it,
    // while the other chunks still wait.
    engine.StepFrame();

    const auto hit = engine.Service<engine::Physics>().Raycast({place + engine::Up * 100.0f, engine::Down}, 200);
    EXPECT_EQ(streamer.ActiveChunkCount(), 1);
    EXPECT_EQ(streamer.CenterTerrain()->Object().Name(), "TerrainChunk_5_5_LOD0");
    EXPECT_NEAR(hit.value().Point.y, ground, 0.01);
    EXPECT_NEAR(streamer.TrySampleHeight(place).value(), ground, 0.01);
    EXPECT_TRUE(streamer.IsChunkReadyAt(place));
    EXPECT_FALSE(streamer.IsChunkReadyAt(MiddleOf(6, 5)));

    Settle();
    EXPECT_EQ(reported, streamer.CenterTerrain());
    // High detail covers 3 by 3 chunks, and medium the rest of the 5 by 5: 25 - 9 = 16.
    EXPECT_EQ(streamer.HighDetailChunkCount(), 9);
    EXPECT_EQ(streamer.MediumDetailChunkCount(), 16);
    EXPECT_EQ(streamer.CenterTerrain()->Neighbors.Top, ShownTile("TerrainChunk_5_6_"));
    EXPECT_EQ(root.FindChild("FarTerrainRing"), nullptr);
}

TEST_F(StreamerTest, TravellingLoadsAheadAndReusesTilesWithoutSeamsOrOldSurfaces) {
    Mount(WideMap());
    StartAt(MiddleOf(5, 0));
    Settle();
    MoveTo(MiddleOf(5, 0) + engine::Vec3(0, 0, 0.2f));
    // Row 0 is the southern border, so 5 columns by 3 rows exist. A drift of 0.2 metres is too
    // little to count as a heading, while a whole metre adds the row of 5 ahead.
    EXPECT_EQ(streamer.ActiveChunkCount(), 15);
    MoveTo(MiddleOf(5, 0) + engine::Vec3(0, 0, 1));
    EXPECT_EQ(streamer.LowDetailChunkCount(), 5);
    EXPECT_EQ(ShownTile("TerrainChunk_5_0_")->Surfaces->Layers().at(0)->Name, "grass");

    for (int z = 1; z <= 12; ++z) {
        MoveTo(MiddleOf(5, z));
        EXPECT_EQ(streamer.ValidateVisibleSeams(false), 0);
    }
    // Rows 9 to 15 of 5 chunks each: the 25 around the centre, 5 ahead and 5 kept behind. Row 8 is
    // gone, so row 9 has no neighbour to the south.
    EXPECT_EQ(AllTiles().size(), 35u);
    EXPECT_EQ(streamer.CenterTerrain(), ShownTile("TerrainChunk_5_12_LOD0"));
    EXPECT_FALSE(ShownTile("TerrainChunk_5_9_")->Neighbors.Bottom);
    // The journey began on grass, so a reused tile that kept its former surfaces would show here.
    for (const auto* tile : AllTiles())
        EXPECT_EQ(tile->Surfaces->Layers().at(0)->Name, "rock");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(StreamerTest, TheWorldsFarCornerBelongsToItsLastChunkAndNothingLiesBeyond) {
    Mount();
    StartAt({1024, 0, 1024});
    Settle();
    // 1024 / 256 = 4 would be one past the last index, so the far border counts as part of chunk
    // 3. Columns and rows 1 to 3 remain, which makes 9 chunks.
    EXPECT_EQ(streamer.CurrentCenterCoordinate(), (ChunkCoordinate{3, 3}));
    EXPECT_EQ(streamer.ActiveChunkCount(), 9);
}

TEST_F(StreamerTest, ChunksThatFinishAfterTheTargetHasLeftNeverTakeATile) {
    Mount(WideMap());
    StartAt(MiddleOf(2, 2));
    // The heights are ready, but no frame has passed to turn them into tiles. The target then
    // jumps, and the finished results must be dropped.
    engine.Tasks().WaitUntilIdle();
    MoveTo(MiddleOf(12, 2));
    EXPECT_EQ(AllTiles().size(), 30u);
    EXPECT_EQ(ShownTile("TerrainChunk_2_"), nullptr);
}

TEST_F(StreamerTest, CancelledWorkShowsNothingAndIsNoFailure) {
    Mount();
    // With the task service shut down, the jobs are cancelled. The sole report is that the centre
    // is missing, not one for each cancelled chunk.
    engine.Tasks().Shutdown();
    StartAt(MiddleOf(1, 1));
    Settle();
    EXPECT_THAT(AllTiles(), IsEmpty());
    EXPECT_THAT(failures, ElementsAre("Unable to build center terrain chunk (1, 1)."));
}

TEST_F(StreamerTest, ADamagedPartitionFailsOnlyItsChunksWhichAreAskedForAgain) {
    Mount();
    const auto file = tests::ChannelFolder(engine, "maps-world-1") / "partitions/4.tile";
    // The good bytes are kept so that the same file can be restored below.
    const auto intact = base::ReadBytes(file);
    base::WriteAtomically(file, "damaged");
    StartAt(MiddleOf(0, 0));
    Settle();
    EXPECT_TRUE(streamer.IsChunkReadyAt(MiddleOf(0, 0)));
    EXPECT_FALSE(streamer.IsChunkReadyAt(MiddleOf(2, 2)));
    EXPECT_THAT(failures, Contains(testing::StartsWith("Terrain chunk (2, 2) generation failed: ")));

    base::WriteAtomically(file, intact);
    // The target has not moved, so the failed chunks are requested again by this call and not by
    // travel.
    streamer.RefreshDetailLevels();
    Settle();
    EXPECT_EQ(streamer.ActiveChunkCount(), 9);
}

TEST_F(StreamerTest, WithoutAMapOnlyTheFarRingAndGeneratedHeightsExist) {
    EXPECT_EQ(streamer.TrySampleHeight({100, 0, 900}), std::nullopt);
    // Coordinates round down, not towards zero: -1 lies in column -1, and 300 / 256 = 1.2 in row
    // 1.
    StartAt({-1, 0, 300});
    Settle();
    EXPECT_EQ(failures.front(), "Native map package is not mounted.");
    EXPECT_EQ(failures.back(), "Unable to build center terrain chunk (-1, 1).");
    // World sets no seed, so the generator's heights are those of seed 0.
    EXPECT_EQ(streamer.TrySampleHeight({100, 0, 900}),
              ProceduralTerrainGenerator::SampleWorldHeight(package->Manifest, {}, 0, 100, 900));
    // All eight belong to the far ring, for which the fog is moved out past 2000.
    EXPECT_EQ(AllTiles().size(), 8u);
    EXPECT_GT(engine.Service<engine::Atmosphere>().FogDistance, 2000);

    Mount();
    streamer.Configure(World());
    engine.StepFrame();
    EXPECT_EQ(ShownTile("FarTerrain_"), nullptr);
    // With a map the ring is gone, and the fog closes within two chunks, 2 * 256 = 512, where the
    // tiles end.
    EXPECT_LE(engine.Service<engine::Atmosphere>().FogDistance, 512);
}

TEST_F(StreamerTest, AProfileReplacesTheRequestedSettingsAndSeed) {
    Mount();
    auto world = World();
    // The profile wins over the 33 that World asks for, and its values are corrected too: 60
    // becomes 65, and the unload radius is raised to 1 to stay above the visible radius of 0.
    world.TerrainProfile = std::make_shared<TerrainGenerationProfile>(TerrainGenerationProfile{
        .seedOverride = 77, .streaming = {.heightmapResolution = 60, .visibleRadius = 0, .unloadRadius = 0}});
    target.SetPosition(MiddleOf(1, 1));
    // Here the initial build is never started, so the centre comes from the streamer's regular
    // updates alone.
    streamer.Configure(world);
    Settle();
    EXPECT_EQ(streamer.GenerationSnapshot().value().Seed, 77);
    EXPECT_EQ(streamer.StreamingSettings().unloadRadius, 1);
    EXPECT_EQ(streamer.ActiveChunkCount(), 1);
    EXPECT_EQ(streamer.CenterTerrain()->Heights()->Resolution(), 65);
}

TEST_F(StreamerTest, RefusesAnIncompleteWorld) {
    EXPECT_THAT(tests::ErrorOf([&] { streamer.Configure({.SurfaceRegistry = registry}); }),
                testing::HasSubstr("sourcePackage"));
    EXPECT_THAT(tests::ErrorOf([&] { streamer.Configure({.Package = package}); }),
                testing::HasSubstr("surfaceRegistry"));
    // The error arises inside the routine, so it ends up in the log and does not reach the caller.
    streamer.StartRoutine(streamer.BuildInitialArea({}));
    EXPECT_TRUE(engine.Log.Contains("ClientTerrainStreamer is not configured."));
}

TEST_F(StreamerTest, SwitchingOffKeepsTheChunksAndSwitchingOnCompletesThem) {
    Mount(WideMap());
    StartAt(MiddleOf(5, 5));
    // The wait needs a frame after which exactly three chunks are active, so it relies on their
    // appearing gradually.
    ASSERT_TRUE(engine.StepUntil([&] { return streamer.ActiveChunkCount() == 3; }));
    streamer.SetEnabled(false);
    // Waiting work has to drain or be dropped while the streamer is off, or this would never
    // settle. None of it may become a tile.
    Settle();
    EXPECT_EQ(streamer.ActiveChunkCount(), 3);
    streamer.SetEnabled(true);
    Settle();
    EXPECT_EQ(streamer.ActiveChunkCount(), 25);
}

TEST_F(StreamerTest, ResettingOrRemovingItWithJobsInFlightLeavesNothing) {
    Mount(WideMap());
    // Each round starts elsewhere and is cut off one chunk later than the last, so the reset meets
    // the build at four different stages.
    for (int round = 1; round <= 4; ++round) {
        StartAt(MiddleOf(3 * round, 5));
        ASSERT_TRUE(engine.StepUntil([&] { return streamer.ActiveChunkCount() == round; }));
        // Without a job in flight the reset would have nothing to abandon, and the round would
        // prove nothing.
        ASSERT_GT(streamer.RunningHeightJobCount(), 0);
        streamer.ResetStreaming(false);
        EXPECT_EQ(streamer.CenterTerrain(), nullptr);
        // No frame is stepped before this, so the reset must remove the tiles at once.
        EXPECT_THAT(AllTiles(), IsEmpty());
    }

    streamer.Configure(World());
    // The ring merely lends its component to run the routine, which therefore outlives the
    // streamer and has to end by itself once the streamer is gone.
    const auto awaited = root.Add<FarTerrainRing>().StartRoutine(streamer.BuildInitialArea(MiddleOf(5, 5)));
    streamer.Remove();
    engine.StepFrames(3);
    EXPECT_FALSE(awaited.IsRunning());
    EXPECT_THAT(AllTiles(), IsEmpty());
    EXPECT_THAT(engine.Log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quarne::terrain
