/*
 * Runs the terrain loader through whole loads in a small simulated world and watches its progress,
 * its failures and the gate that holds the player. A load builds the tile, compares it with the
 * canonical map, probes the physical surface and then opens the gate. Tests disturb that path at a
 * chosen status, reload or destroy the loader halfway, or start without the data it needs. The
 * last test covers the component that rescues a player who has fallen through the ground.
 */
#include "content/geodata/geo_package_loader.hpp"
#include "content/surfaces/surface_presentation_registry_provider.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "terrain/environment/zone_environment_runtime.hpp"
#include "world/terrain_player_safety.hpp"
#include "world/world_fixture.hpp"

#include <gmock/gmock.h>

namespace quarne::world {
namespace {

using engine::TerrainTile;
using engine::Vec3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::TinySpawn;
using tests::WorldFixture;

// Both texts must match the loader's statuses exactly, because At compares for equality. If one
// differs, the sabotage does not run and the load that should fail succeeds.
constexpr std::string_view TerrainBuilt = "Terrain и поверхности созданы";
constexpr std::string_view Probing = "Ожидание физической поверхности...";

/// Acts on the built tile whenever the loader reports that status.
base::Subscription At(WorldFixture& world, std::string_view status, std::function<void(TerrainTile&)> act) {
    return world.Loader.StatusChanged.Subscribe([&world, status, act = std::move(act)](const std::string& text) {
        if (text == status)
            act(*world.Presenter().CurrentTerrain());
    });
}

// Lifts the visible and the physical ground together, which puts the tile at odds with the
// canonical map.
void Raise(TerrainTile& tile, float meters) {
    tile.Object().SetPosition(tile.Object().Position() + engine::Up * meters);
}

TEST(GeoTerrainLoader, ReportsEachStepAndHoldsThePlayerUntilTheEnd) {
    WorldFixture world;
    tests::InstallMap(world);
    std::vector<float> progress;
    std::vector<bool> gateClosed;
    world.Loader.Listen(world.Loader.ProgressChanged, [&](float value) {
        progress.push_back(value);
        // Records the gate at the moment of each report, which shows that it opens before 1.0 is
        // announced and not earlier than 0.97.
        gateClosed.push_back(world.Gate().IsClosed());
    });

    ASSERT_TRUE(world.Load()) << world.Loader.LastError();

    EXPECT_THAT(progress, testing::Pointwise(FloatNear(1e-6f), {0.02f, 0.78f, 0.88f, 0.97f, 1.0f}));
    EXPECT_THAT(gateClosed, ElementsAre(true, true, true, true, false));
    EXPECT_EQ(world.Completions, 1);
    // Exact equality is meant: a pose that fits the ground is not nudged.
    EXPECT_EQ(world.Player.Position(), TinySpawn) << "The server's pose stands.";
    EXPECT_TRUE(world.Log.Contains("Water renderer ready: nativeMap=True"));
    EXPECT_TRUE(world.Loader.Object().Get<TerrainPlayerSafety>());
    const auto& environment = world.Loader.Object().Get<terrain::ZoneEnvironmentRuntime>()->State();
    EXPECT_EQ(environment.WaterBodies().at(1).LevelMeters, -20);
    EXPECT_THAT(world.Log.Errors(), IsEmpty());
}

TEST(GeoTerrainLoader, OpensTheGateAtAwkwardPlacesOfTheSampleMap) {
    WorldFixture world(513, 256);
    tests::InstallSampleMap(world);
    const Vec3 seaBed = world.GroundAt(1000, 1000);
    const Vec3 slope = world.GroundAt(4239.3f, 4490.7f);
    // These assertions guard the test's own premises: if the sample map changed, the places below
    // would no longer be awkward. A rise of more than 1 m over 1 m of z is steeper than 45
    // degrees.
    ASSERT_LT(seaBed.y, -5);
    ASSERT_GT(world.GroundAt(slope.x, slope.z + 1).y - slope.y, 1) << "It has to be steeper than 45 degrees.";

    const std::pair<const char*, Vec3> poses[] = {
        {"spawn point", world.GroundAt(tests::SampleSpawnX, tests::SampleSpawnZ)},
        {"chunk's corner", world.GroundAt(4096, 4096)},
        {"steep slope", slope},
        {"world's first corner", world.GroundAt(0, 0)},
        {"world's last corner", world.GroundAt(8192, 8192)},
        {"swimming over deep water", {seaBed.x, 0, seaBed.z}},
    };
    // One world serves the whole list, so from the second place on each load is also a reload.
    for (const auto& [place, pose] : poses) {
        SCOPED_TRACE(place);
        world.Player.SetPosition(pose);
        ASSERT_TRUE(world.Load()) << world.Loader.LastError();
        EXPECT_FALSE(world.Gate().IsClosed());
        EXPECT_EQ(world.Player.Position(), pose);
        // The verified position is 2 m above the ground, whatever the pose. For the swimmer it
        // therefore lies near the sea bed, while the player stays at height 0.
        EXPECT_NEAR(world.Gate().VerifiedStandingPosition().y, world.GroundAt(pose.x, pose.z).y + 2, 0.05f);
    }
}

TEST(GeoTerrainLoader, ParksAPlayerWhomTheServerPutUnderTheGround) {
    WorldFixture world;
    tests::InstallMap(world);
    // One metre below the surface, since the spawn point lies on the ground.
    world.Player.SetPosition(TinySpawn + engine::Down);

    ASSERT_TRUE(world.Load());

    // The load itself succeeds, but the gate waits for a better pose from the server. Meanwhile
    // the player is parked 2 m above the ground, and the original spawn point would be accepted as
    // a correction.
    EXPECT_TRUE(world.Gate().IsClosed());
    EXPECT_EQ(world.Gate().Reason(), "surface ready; waiting for corrected authoritative pose");
    EXPECT_NEAR(world.Player.Position().y, TinySpawn.y + 2, 0.01f);
    EXPECT_TRUE(world.Gate().IsAuthoritativePoseCompatible(TinySpawn));
}

TEST(GeoTerrainLoader, EveryFailureIsReportedOnceAndARetryRecovers) {
    // When is the status at which Act does its damage, and Error is a part of the one message
    // expected from it.
    struct Sabotage {
        std::string_view When;
        std::function<void(WorldFixture&, TerrainTile&)> Act;
        const char* Error;
    };
    // The status decides which check meets the damage. Raised by 0.2 m right after building, the
    // tile fails the comparison of heights, 8.2 against 8. Raised by 3 m during probing, it is
    // past that comparison, so the probe hits 11 instead of 8 until the time runs out.
    const Sabotage cases[] = {
        {TerrainBuilt, [](auto& world, auto&) { world.Loader.ConfigureRuntime("", "", nullptr, {}, {}, 33, 16); },
         "Player не назначен в GeoTerrainLoader."},
        {TerrainBuilt, [](auto& world, auto&) { world.Player.SetPosition({600, 0, 384}); },
         "(600, 384) is outside the current Terrain chunk [256..512] x [256..512]."},
        {TerrainBuilt, [](auto&, TerrainTile& tile) { tile.Object().Get<engine::TerrainCollider>()->Remove(); },
         "Созданный Terrain не содержит TerrainCollider."},
        {TerrainBuilt,
         [](auto& world, auto& tile) {
             // The tile moves to x from -256 to 0 and the player to -5, so he is inside the tile
             // but off the map. Moving the player alone would trigger the tile's own bounds check
             // instead.
             tile.Object().SetPosition({-256, 0, 256});
             world.Player.SetPosition({-5, 0, 384});
         },
         "canonical map не содержит точку (-5, 384). Сервер"},
        {TerrainBuilt, [](auto&, auto& tile) { Raise(tile, 0.2f); }, "terrainY=8.200, canonicalY=8, delta=0.2 m."},
        {Probing, [](auto&, auto& tile) { Raise(tile, 3); },
         "за 0.2 сек. Последнее попадание: (384.00, 11.00, 384.00)."},
        {Probing, [](auto&, auto& tile) { tile.Object().SetActive(false); }, "под точкой появления за 0.2 сек."},
        {Probing, [](auto& world, auto& tile) { world.Presenter().Built.Raise(tile, nullptr); },
         "GeoTerrainPresenter вернул пустой Terrain или manifest."},
        {Probing, [](auto& world, auto&) { world.Presenter().Failed.Raise("No."); }, "Ошибка построения Terrain: No."},
    };

    WorldFixture world;
    tests::InstallMap(world);
    // Keeps the cases that time out short; the same 0.2 appears in their messages.
    world.Loader.Spawn.SurfaceReadyTimeoutSeconds = 0.2f;
    for (const auto& sabotage : cases) {
        SCOPED_TRACE(sabotage.Error);
        world.Failures.clear();
        world.Completions = 0;
        auto breaking = At(world, sabotage.When, [&](TerrainTile& tile) { sabotage.Act(world, tile); });
        EXPECT_FALSE(world.Load());
        // Goes on after the failure, so that a second report would show up and break the match of
        // exactly one.
        world.StepFor(0.2);
        EXPECT_THAT(world.Failures, ElementsAre(HasSubstr(sabotage.Error)));
        EXPECT_TRUE(world.Gate().IsClosed());

        // The sabotage has to be disarmed first, or the retry would run into it again. Player and
        // settings are put back by hand, but damage to the tile must be made good by the new load.
        breaking.Reset();
        world.Player.SetPosition(TinySpawn);
        world.Loader.ConfigureRuntime("", "", &world.Player, {}, {}, 33, 16);
        EXPECT_TRUE(world.Load()) << world.Loader.LastError();
        EXPECT_FALSE(world.Gate().IsClosed());
        EXPECT_EQ(world.Completions, 1);
    }
}

TEST(GeoTerrainLoader, FailsWithoutAMapOrOutsideItAndRecovers) {
    WorldFixture world;
    EXPECT_FALSE(world.Load());
    EXPECT_THAT(world.Loader.LastError(), testing::StartsWith("Ошибка GeoPackage: Canonical map is not installed"));

    // The same loader is used on, first with a player far outside the map and then at a good
    // place. Success clears the last error and adds no failure, so two remain.
    tests::InstallMap(world);
    world.Player.SetPosition({-5000, 0, 0});
    EXPECT_FALSE(world.Load());
    EXPECT_THAT(world.Loader.LastError(), testing::StartsWith("Ошибка построения Terrain: "));

    world.Player.SetPosition(TinySpawn);
    EXPECT_TRUE(world.Load());
    EXPECT_EQ(world.Loader.LastError(), "");
    EXPECT_EQ(world.Failures.size(), 2);
}

TEST(GeoTerrainLoader, FailsWithoutASurfaceRegistryAndRecoversOnceOneIsDownloaded) {
    // Declared before the world, so the folder is deleted after the world that reads from it.
    // Working on a copy keeps the shared assets intact.
    const tests::TemporaryFolder assets;
    std::filesystem::copy(tests::TestEngine().AssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    using Provider = content::SurfacePresentationRegistryProvider;
    // Either file would do as a registry, so both have to go, and before the world starts.
    for (const auto path : {Provider::PrimaryResourcePath, Provider::LegacyResourcePath})
        std::filesystem::remove(assets.Path() /
                                std::string(path).append(content::SurfacePresentationRegistry::Extension));
    WorldFixture world(33, 16, {.AssetFolder = assets.Path()});
    tests::InstallMap(world);

    EXPECT_FALSE(world.Load());
    EXPECT_THAT(world.Failures, ElementsAre(testing::StartsWith("Новый terrain pipeline не готов.")));
    EXPECT_TRUE(world.Gate().IsClosed());

    // The running world picks up the new registry on the next load without a restart.
    tests::InstallSampleSurfaces(world);
    EXPECT_TRUE(world.Load()) << world.Loader.LastError();
    EXPECT_FALSE(world.Gate().IsClosed());
}

TEST(GeoTerrainLoader, StreamsTheSampleMapsSpawnPointWithoutAWarningAboutLayers) {
    WorldFixture world(33, 256);
    tests::InstallSampleMap(world);
    world.Player.SetPosition(world.GroundAt(tests::SampleSpawnX, tests::SampleSpawnZ));
    // Streaming goes on after the load has succeeded, so it has to finish before the warnings are
    // counted.
    ASSERT_TRUE(world.Load() && world.FinishStreaming());
    EXPECT_EQ(world.Log.Count("local surface layers"), 0);
}

TEST(GeoTerrainLoader, MovesThePlayerToAManifestsOwnSpawnPoint) {
    WorldFixture world;
    tests::InstallMap(world);
    world.Loader.ReloadLocation();
    // The package is already current when ReloadLocation returns. It is copied because the shared
    // one is constant, and the altered copy goes to the presenter while the load is still under
    // way.
    auto package = *world.Loader.Object().Get<content::GeoPackageLoader>()->Current();
    package.Manifest.DefaultSpawn = {.X = 320, .Y = 300};
    world.Presenter().OnPackageLoaded(std::make_shared<const content::GeoPackage>(package));

    ASSERT_TRUE(world.FinishLoad()) << world.Loader.LastError();
    // The manifest's X and Y become x and z in the world, and the height of 8 comes from the
    // ground.
    EXPECT_LT(glm::distance(world.Player.Position(), Vec3(320, 8, 300)), 0.01f);
    EXPECT_FALSE(world.Gate().IsClosed());
}

TEST(GeoTerrainLoader, AReloadEndsTheEarlierSurfaceCheck) {
    WorldFixture world;
    tests::InstallMap(world);
    // Ten confirmations stretch the check over enough steps to interrupt it halfway.
    world.Loader.Spawn = {.SurfaceReadyTimeoutSeconds = 1, .RequiredSurfaceConfirmations = 10};
    world.Loader.ReloadLocation();
    ASSERT_TRUE(world.StepUntil([&] { return world.Log.Contains(Probing); }));

    EXPECT_TRUE(world.Load());
    // Outlasts the timeout of 1 second, so a surviving first check would show itself as a failure
    // or a second completion.
    world.StepFor(2);
    EXPECT_EQ(world.Completions, 1);
    EXPECT_THAT(world.Failures, IsEmpty());
}

TEST(GeoTerrainLoader, MayBeReloadedOrDestroyedWithJobsInFlight) {
    WorldFixture world(129, 64);
    tests::InstallMap(world);
    world.Player.SetPosition(world.GroundAt(100, 384));  // In the water, so that its depth maps are in flight too.
    // Reloads after 0, 1, 2 and up to 11 frames, so that the interruption falls on different
    // stages of the work.
    for (int frames = 0; frames < 12; ++frames) {
        world.Loader.ReloadLocation();
        world.StepFrames(frames);
    }
    ASSERT_TRUE(world.Load());

    world.Loader.ReloadLocation();
    world.StepFrame();
    // Destroyed one frame into a load; the frames after it give late results a chance to arrive
    // and do harm.
    world.Loader.Object().Destroy();
    world.StepFrames(3);
    EXPECT_THAT(world.GetScene().FindAll<TerrainTile>(engine::Search::All), IsEmpty());
    EXPECT_THAT(world.Log.Errors(), IsEmpty());
}

TEST(TerrainPlayerSafety, PutsAFallenPlayerBackOnTheLastSafeGround) {
    WorldFixture world;
    tests::InstallMap(world);
    ASSERT_TRUE(world.Load());
    // Steps 0.3 seconds, enough for the safety component to look at the player and act.
    const auto endsUpFrom = [&](Vec3 position) {
        world.Player.SetPosition(position);
        world.StepFor(0.3);
        return world.Player.Position();
    };
    const auto above = [&](float z, float height) { return Vec3(TinySpawn.x, TinySpawn.y + height, z); };

    // The order matters: only this place is remembered as safe, so the rescue below leads back to
    // z = 300 and not to 310.
    EXPECT_EQ(endsUpFrom(above(300, 1)), above(300, 1));
    EXPECT_EQ(endsUpFrom(above(310, 4.5f)), above(310, 4.5f)) << "Too high to be remembered.";
    EXPECT_EQ(endsUpFrom(above(320, -17.9f)), above(320, -17.9f));
    // The limit lies between 17.9 and 18.1 m below the spawn point, which are heights of -9.9 and
    // -10.1. The player is put 0.07 m above the ground.
    EXPECT_LT(glm::distance(endsUpFrom(above(330, -18.1f)), above(300, 0.07f)), 0.005f);
    EXPECT_EQ(world.Log.Count("Player recovered above terrain"), 1);

    // With only a tile, and no safe place yet.
    auto& safety = *world.Loader.Object().Get<TerrainPlayerSafety>();
    safety.Configure(world.Player, world.Presenter().CurrentTerrain(), nullptr);
    // The tile ends at z = 512. At 513 there is no ground to return to, so the player stays, while
    // the edge itself still counts and he is put right above his own place.
    EXPECT_EQ(endsUpFrom(above(513, -30)), above(513, -30));
    EXPECT_LT(glm::distance(endsUpFrom(above(512, -30)), above(512, 0.07f)), 0.005f);
}

}  // namespace
}  // namespace quarne::world
