/*
 * Raises the loader's event with a package, as a finished download would, and watches what the
 * presenter makes of it: streamed chunks or one single terrain, with water, or a failure. Both
 * kinds of report go into one list, so a test can tell which came first and whether a second
 * followed. Most tests mount a map first, then set options and call Build, which steps frames
 * until something is reported. Options changed between two builds take effect in the later one.
 */
#include "content/geodata/geo_package_loader.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/presentation/geo_terrain_presenter.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "terrain/terrain_fixture.hpp"
#include "terrain/water/water_profile.hpp"
#include "terrain/water/world_water_system.hpp"

namespace quarne::terrain {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PresenterTest : public tests::TerrainFixture {
protected:
    PresenterTest() {
        // A registry without any texture would be passed over for the built-in one.
        registry->Fallback->TerrainLayer = std::make_shared<engine::TerrainLayer>(
            "bare", std::make_shared<engine::Texture>("bare", engine::Image::Filled({1, 1})));
        // 384 / 256 = 1.5, so the target stands in the middle of chunk (1, 1), which is the tile
        // that the tests expect by name.
        target.SetPosition({384, 0, 384});
        presenter.ConfigureStreamingTarget(target);
        presenter.Configure(&loader, registry, nullptr, 20, 8);
        presenter.Listen(presenter.Failed, [this](const std::string& message) { outcomes.push_back(message); });
        presenter.Listen(presenter.Built,
                         [this](engine::TerrainTile& tile, const auto&) { outcomes.push_back(tile.Object().Name()); });
    }

    /// The name of the built tile, or the failure.
    std::string Build() {
        // Reports of earlier builds must go first, or the wait would end at once with an old
        // result.
        outcomes.clear();
        loader.Loaded.Raise(package);
        EXPECT_TRUE(engine.StepUntil([&] { return !outcomes.empty(); }));
        // With no report in time, `at` throws instead of reading from an empty list.
        return outcomes.at(0);
    }

    /// Black but for its top right corner.
    void GiveHeightImage() {
        auto image = engine::Image::Filled({2, 2}, engine::Black);
        // Row 0 of the image is the north of the map, so the white pixel raises the north-east.
        image.At(1, 0) = engine::ToPixel(engine::White);
        package->HeightmapPng = engine::EncodePng(image);
    }

    content::GeoPackageLoader& loader = root.Add<content::GeoPackageLoader>();
    GeoTerrainPresenter& presenter = root.Add<GeoTerrainPresenter>();
    std::vector<std::string> outcomes;
};

TEST_F(PresenterTest, StreamsAroundTheTargetAndSetsUpWaterBeforeReporting) {
    Mount();
    // These checks run inside the event, so the package and the water have to be in place before
    // listeners hear of the tile.
    presenter.Listen(presenter.Built, [&](engine::TerrainTile&, const auto& built) {
        EXPECT_EQ(presenter.CurrentPackage(), built);
        EXPECT_TRUE(presenter.WaterSystem()->IsReady());
    });
    EXPECT_EQ(Build(), "TerrainChunk_1_1_LOD0");
    EXPECT_EQ(presenter.CurrentTerrain()->Heights()->Resolution(), 33);
    // The seed comes from the package's identity and equals what StableSeed gives for "abc" and
    // "1".
    EXPECT_EQ(presenter.TerrainStreamer()->GenerationSeed(), -1733324948);
    EXPECT_FLOAT_EQ(presenter.WaterSystem()->Definition().value().BaseLevel, 4);
}

TEST_F(PresenterTest, TheDefaultSpawnsSecondNumberIsNorth) {
    Mount();
    package->Manifest.DefaultSpawn = {100, 600, 15};
    loader.Loaded.Raise(package);
    // No frame has been stepped yet, so the centre is known as soon as the event returns. 600 /
    // 256 = 2.3 puts it in row 2, while the third number, 15, plays no part.
    EXPECT_EQ(presenter.TerrainStreamer()->CurrentCenterCoordinate(), (ChunkCoordinate{0, 2}));
}

TEST_F(PresenterTest, EveryFailureIsReportedAndTheNextBuildRecovers) {
    // Each failing cause is put right before the next is set up, since a build reports just one
    // message. The same presenter serves throughout, so nothing of a failed build may linger.
    EXPECT_EQ(Build(), "Chunk streamer did not create the center Terrain.");
    Mount();

    presenter.ConfigureStreamingTarget({});
    EXPECT_EQ(Build(), "Streaming target/player is not configured.");
    presenter.ConfigureStreamingTarget(target);

    // The division by the chunk size leaves a number far beyond an integer coordinate. It has to
    // end as a reported failure, not as a wrapped index.
    target.SetPosition({1e30f, 0, 0});
    EXPECT_EQ(Build(), "Arithmetic operation resulted in an overflow.");
    target.SetPosition({10, 0, 10});

    // The copy serves to restore the list later, and also as the source of the insertion, because
    // a vector must not be given a range of its own elements to insert.
    const auto entries = registry->Entries;
    registry->Entries.insert(registry->Entries.end(), entries.begin(), entries.end());
    EXPECT_EQ(Build(), "Duplicate texture_key: grass; Duplicate texture_key: rock");
    registry->Entries = entries;

    EXPECT_EQ(Build(), "TerrainChunk_0_0_LOD0");
}

TEST_F(PresenterTest, ADisabledWaterProfileSwitchesOffNothingButTheWater) {
    Mount();
    // A first build with water makes sure that the second has something to switch off.
    Build();
    presenter.Options.waterProfile = std::make_shared<WaterProfile>(WaterProfile{.Enabled = false});
    EXPECT_EQ(Build(), "TerrainChunk_1_1_LOD0");
    EXPECT_FALSE(presenter.WaterSystem()->IsReady());
    EXPECT_EQ(presenter.WaterSystem()->ActiveChunkCount(), 0);
    EXPECT_TRUE(loader.IsActiveAndEnabled());
}

TEST_F(PresenterTest, AStoppedBuildStaysSilentAndRemovalTakesTheTerrainAlong) {
    Mount();
    GiveHeightImage();
    for (const bool streams : {true, false}) {
        presenter.Options.streamProceduralChunks = streams;
        // Build raises the event again right away, so this build is overtaken by the next. The
        // list must then hold one report, not two.
        loader.Loaded.Raise(package);
        const auto built = Build();
        loader.Loaded.Raise(package);
        presenter.SetEnabled(false);
        // The wait is meant to run out: a second entry would come from the build that was under
        // way when the presenter was disabled.
        ASSERT_FALSE(engine.StepUntil([&] { return outcomes.size() > 1; }, 0.5));
        EXPECT_THAT(outcomes, ElementsAre(built));
        presenter.SetEnabled(true);
    }
    loader.Loaded.Raise(package);
    presenter.Remove();
    engine.StepFrame();
    EXPECT_THAT(AllTiles(), IsEmpty());
    EXPECT_THAT(engine.Log.Errors(), IsEmpty());
}

TEST_F(PresenterTest, ASingleTerrainTakesHeightsFromTheImageAndSurfacesFromTheMap) {
    presenter.Options.useProceduralClientTerrain = false;
    // The image is decoded before the map is asked for, so this failure comes first although both
    // are absent.
    EXPECT_EQ(Build(), "Unable to decode heightmap PNG.");
    GiveHeightImage();
    EXPECT_EQ(Build(), "Native map package is not mounted.");
    Mount();
    ASSERT_EQ(Build(), "Terrain_abc_v1");

    // The reference serves until the next build, which may put another tile in its place. The
    // later checks therefore ask the presenter again.
    const auto& tile = *presenter.CurrentTerrain();
    EXPECT_EQ(tile.Object().Position(), engine::Vec3(0, -20, 0));
    EXPECT_FLOAT_EQ(tile.SampleHeight({900, 0, 900}), 100);
    EXPECT_FLOAT_EQ(tile.SampleHeight({900, 0, 100}), 0);
    EXPECT_EQ(tile.Object().Get<engine::TerrainCollider>()->Heights(), tile.Heights());
    EXPECT_EQ(tile.Surfaces->Layers().at(1)->Name, "rock");
    // Layer 1 is rock. It covers one corner of the map fully and the opposite one not at all.
    EXPECT_EQ(tile.Surfaces->Weight(0, 15, 1), 1);
    EXPECT_EQ(tile.Surfaces->Weight(15, 0, 1), 0);

    package->Manifest.HeightRange = {10, 10};
    // A range from 10 to 10 has no height, yet the tile gets 0.01 so that its size is never zero.
    // The count of one shows that the previous terrain is gone.
    Build();
    EXPECT_EQ(AllTiles().size(), 1u);
    EXPECT_FLOAT_EQ(presenter.CurrentTerrain()->Size().y, 0.01f);
}

TEST_F(PresenterTest, AGeneratedSingleTerrainPutsTheSpawnOnItsGround) {
    Mount();
    GiveHeightImage();
    presenter.Options.streamProceduralChunks = false;
    presenter.Options.proceduralSeedOverride = 5;
    package->Manifest.DefaultSpawn = {512, 256, 0};
    ASSERT_EQ(Build(), "Terrain_abc_v1");

    const float ground = ProceduralTerrainGenerator::SampleWorldHeight(package->Manifest, {}, 5, 512, 256);
    // Samples are measured from the tile's base, which lies at -20, so 20 is taken off to get a
    // height in the world.
    EXPECT_NEAR(presenter.CurrentTerrain()->SampleHeight({512, 0, 256}) - 20, ground, 0.001);
    // The spawn came in with a height of 0 and is read back from the presenter's package, where it
    // has been lifted.
    EXPECT_NEAR(presenter.CurrentPackage()->Manifest.DefaultSpawn.value().Z, ground, 0.001);
}

}  // namespace
}  // namespace quarne::terrain
