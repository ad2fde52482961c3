/*
 * Checks the text that the terrain diagnostics produce, from an empty scene up to a fully streamed
 * map. Most expectations are pieces of text that must follow one another, so the tests fix the
 * order of the sections as well as their values. The plain engine serves where no terrain is
 * needed, and the world fixture where a map has to be installed, loaded and streamed before the
 * summary is built.
 */
#include "world/diagnostics/terrain_runtime_diagnostics.hpp"

#include "base/sha256.hpp"
#include "content/updates/content_update_paths.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/render/camera.hpp"
#include "world/world_fixture.hpp"

#include <gmock/gmock.h>

namespace quarne::world {
namespace {

using namespace TerrainRuntimeDiagnostics;
using testing::HasSubstr;
using testing::Not;

// Each search starts where the last piece was found, not behind it, so two neighbouring pieces may
// overlap. A missing piece ends this helper, but the calling test runs on.
void ExpectInOrder(const std::string& text, std::initializer_list<std::string_view> pieces) {
    std::size_t from = 0;
    for (const auto piece : pieces) {
        from = text.find(piece, from);
        ASSERT_NE(from, std::string::npos) << piece << " is missing from\n" << text;
    }
}

TEST(TerrainDiagnostics, SaysWhatIsMissingFromAnEmptyScene) {
    tests::TestEngine engine;
    ExpectInOrder(BuildSummary(engine, true),
                  {"quality=High(3) vSync=1", "\ncontent_resources remote=UNOBSERVED",
                   "\nstreamer=missing\ncamera=missing", "\nterrains_total=0 ",
                   "\nnative_sample=player_missing\nsurface_probe=player_missing", "\nwater_probe=unavailable"});
    EXPECT_EQ(BuildRecentLogs(engine), "terrain diagnostics log is empty");
    // The watch needs Install first, which the last test calls and this one does not.
    EXPECT_THROW(SetWatch(engine, true), base::InvalidOperation);
}

TEST(TerrainDiagnostics, DescribesALoadedWorldAndDumpsIt) {
    tests::WorldFixture world;
    tests::InstallMap(world);
    // The point is 64 m and 128 m into the chunk whose origin is at z=256. With 33 height samples
    // over 256 m a step is 8 m, hence pixel (8,16); with 16 alphamap texels it is 16 m, hence
    // texel 4,8.
    world.Player.SetPosition(world.GroundAt(64, 384));
    // Created before the tagged camera, so the summary has to pick its camera by tag and not by
    // order.
    world.Create("Aerial").Add<engine::Camera>();
    auto& view = world.Create("View");
    view.SetTag(std::string(engine::MainCameraTag));
    view.SetPosition({10, 5, 270});
    view.Add<engine::Camera>();
    ASSERT_TRUE(world.Load());
    ASSERT_TRUE(world.FinishStreaming());

    // The summary lists eight of the twelve terrains, 0 to 7, and counts the other four. The dump
    // below goes on to terrain[11].
    ExpectInOrder(BuildSummary(world, false),
                  {"streamer=configured:True center=(0, 1) active=12 pending=0 jobs=0 lod=6/6/0",
                   "camera=View active=True tag=MainCamera pos=(10.00,5.00,270.00)", "mask=0xFFFFFFFF",
                   "terrain[0] name=TerrainChunk_0_1_LOD0", "visibleByCamera=True", "origin=(0.0,-20.0,256.0)",
                   "terrain[7]", "terrain_more=4\n", "ground=-2.00 deltaY=0.00 class=1 partition=1", "signal=TEXTURED",
                   "alphamap_probe xy=4,8 size=16x16", "avg=1.000", "hasWater=True underwater=True",
                   "baseY=0.00 body=1"});

    const auto path = DumpToFile(world);
    EXPECT_EQ(path.parent_path(), world.DataFolder() / "diagnostics");
    ExpectInOrder(std::string(base::AsText(base::ReadBytes(path))),
                  {"\xEF\xBB\xBFZELTO TERRAIN DIAGNOSTICS\nutc=", "player world=(64.00,384.00)",
                   "hmPixel=(8.00,16.00)->(8,16) terrainSample=-2.00", "native=-2.00", "terrain[11]",
                   "\n\ncameras=2\ncamera=View", "camera=Aerial"});

    // A single white layer over all 16 x 16 texels leaves no variation in colour, which is what
    // the signal has to report as flat.
    const auto plain = std::make_shared<engine::TerrainLayer>(engine::TerrainLayer{
        .Diffuse = std::make_shared<engine::Texture>("Plain", engine::Image::Filled({64, 64}, engine::White))});
    world.Presenter().CurrentTerrain()->Surfaces = engine::AlphaMap::FromIndices(16, {plain}, base::Bytes(256));
    EXPECT_THAT(BuildSummary(world, false), HasSubstr("variance=0.000000 qColors=1 signal=FLAT"));
}

TEST(TerrainDiagnostics, ComparesTheSurfaceBundleWithTheAnnouncedOne) {
    tests::TestEngine engine;
    const auto bundle = content::ContentUpdatePaths::FilePath(engine, "resources", "pack-surfaces.bundle");
    base::WriteAtomically(bundle, "abc");
    // The hash is taken while the file holds "abc", so the file matches although no local version
    // is recorded.
    engine.Service<content::ContentUpdateRuntimeState>().RecordRemotePlan(
        {.ManifestChannel = "resources",
         .StorageChannel = "resources",
         .RemoteVersion = "2",
         .TrackedFilePath = "pack-surfaces.bundle",
         .TrackedFileBytes = 3,
         .TrackedFileSha256 = base::Sha256::OfFile(bundle)});
    ExpectInOrder(BuildSummary(engine, false), {"localVersion=MISSING versionStatus=MISMATCH", "fileStatus=MATCH"});

    // The same length as before, so the hash alone can tell the two apart.
    base::WriteAtomically(bundle, "abd");
    EXPECT_THAT(BuildSummary(engine, false), HasSubstr("fileStatus=MISMATCH expectedBytes=3 localBytes=3"));
    std::filesystem::remove(bundle);
    ExpectInOrder(BuildSummary(engine, false), {"localBytes=-1", "localSha256=MISSING"});
}

TEST(TerrainDiagnostics, RecordsErrorsTerrainTopicsAndTheWatch) {
    tests::TestEngine engine;
    Install(engine);
    base::LogWarning("A Terrain chunk is late.");
    base::LogWarning("The inventory opened.");
    base::LogError("Anything at all.");
    SetWatch(engine, true);
    // Samples fall at 0 and 1 second, and the watch ends at 1.5. The steps after that must add
    // nothing, since the closing dashes are expected right behind the watch=off line.
    engine.StepFor(1.5);
    SetWatch(engine, false);
    engine.StepFor(2);

    const auto logs = BuildRecentLogs(engine);
    ExpectInOrder(logs, {"--- terrain watch ---\nwatch=on", "\nt=0.0 center=missing", "\nt=1.0 ",
                         "\nwatch=off time=1.5\n---", "Warning: A Terrain chunk is late.", "Error: Anything at all."});
    EXPECT_THAT(logs, Not(HasSubstr("inventory")));

    // With "Anything at all." these make 120 entries. The late chunk would be the 121st, so it
    // drops out while the first error stays.
    for (int line = 0; line < 119; ++line)
        base::LogError("More.");
    engine.StepFrame();
    EXPECT_THAT(BuildRecentLogs(engine), testing::AllOf(Not(HasSubstr("is late")), HasSubstr("Anything")));
}

}  // namespace
}  // namespace quarne::world
