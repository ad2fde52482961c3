/*
 * Checks where the loader takes a location's geodata from: the installed map once the content
 * check is through, or else a server folder with a manifest, checksummed files and a local cache.
 * The fixture publishes a small package for "haven" and records progress texts in messages and
 * every success or failure in outcomes. Load clears the outcomes, starts a reload and steps the
 * engine until the first one arrives, which it returns. Tests shape a load beforehand by spoiling
 * answers, replacing files or changing the loader's fields.
 */
#include "content/geodata/geo_package_loader.hpp"

#include "base/json_record.hpp"
#include "base/sha256.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "content/geodata/native_geo_package.hpp"
#include "content/unreliable_server.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using tests::Mishap;

const std::string Location = "geo/locations/haven/";

class GeoPackageLoaderTest : public testing::Test {
protected:
    GeoPackageLoaderTest() {
        // Serve writes each file and returns its digest and length, so the manifest agrees with
        // the folder until a test serves something else.
        const GeoManifest manifest{
            .SchemaVersion = "1.0",
            .LocationId = "haven",
            .Version = "3",
            .Coordinates =
                GeoCoordinateSystem{
                    .Id = "quarne_world_v1", .HorizontalX = "east", .HorizontalY = "north", .Vertical = "up"},
            .Origin = {0, 0},
            .SizeMeters = {100, 100},
            .HeightResolution = {33, 33},
            .Files = GeoFileSet{.Heightmap = Serve("height.png", "heights"),
                                .Surface = Serve("surface.png", "never fetched"),
                                .SurfaceCatalog = Serve("surfaces.json", R"([{"id": 0, "key": "sand"}])"),
                                .Terrain = Serve("terrain.json", "{}")}};
        Serve("manifest.json", base::ToJson(manifest));

        // The blanks around the name must be trimmed, since the files are served below "haven/".
        loader.Configure(server.Url("geo/"), " haven ", 60);
        loader.Listen(loader.Progress, [this](float, const std::string& message) { messages.push_back(message); });
        loader.Listen(loader.Failed, [this](const std::string& message) { outcomes.push_back(message); });
        loader.Listen(loader.Loaded, [this](const auto&) { outcomes.emplace_back("loaded"); });
    }

    GeoFileDescriptor Serve(const std::string& path, std::string_view content) const {
        base::WriteAtomically(server.Folder / (Location + path), content);
        return {path, base::Sha256::Of(base::AsBytes(content)), std::ssize(content)};
    }

    std::string Load() {
        outcomes.clear();
        loader.Reload();
        EXPECT_TRUE(engine.StepUntil([&] { return !outcomes.empty(); }));
        // Throws if no outcome arrived in time, so a hanging load ends the test here.
        return outcomes.at(0);
    }

    tests::UnreliableServer server;
    tests::TestEngine engine;
    GeoPackageLoader& loader = engine.Create().Add<GeoPackageLoader>();
    std::vector<std::string> messages;
    std::vector<std::string> outcomes;
};

TEST_F(GeoPackageLoaderTest, WaitsForTheContentCheckAndThenDescribesTheInstalledMap) {
    // While the content check is running the loader may only wait, because the check could still
    // install or replace the map.
    engine.Service<ContentUpdateRuntimeState>().BeginStartupCheck();
    loader.Reload();
    engine.StepFrames(2);
    EXPECT_THAT(messages, testing::Each("Checking map updates"));

    const auto descriptor = tests::InstallMap(engine, "haven");
    engine.Service<ContentUpdateRuntimeState>().CompleteStartupCheck();
    engine.StepFrame();
    ASSERT_THAT(outcomes, ElementsAre("loaded"));
    EXPECT_EQ(messages.back(), "Native world map ready: revision 7, edge 1024 m");
    EXPECT_THAT(loader.Current()->Manifest.HeightRange, ElementsAre(-20, 80));
    EXPECT_EQ(loader.Current()->Manifest.ServerChecksum, descriptor.WorldChecksum);
    EXPECT_EQ(loader.Current()->SurfaceCatalog.Resolve(3).TextureKey, "surface.rock");
    // The package on the server is complete as well, so the absence of requests shows that the
    // installed map takes precedence.
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(GeoPackageLoaderTest, ASecondLoadTakesSoundFilesFromTheCache) {
    ASSERT_EQ(Load(), "loaded");
    EXPECT_EQ(base::AsText(loader.Current()->HeightmapPng), "heights");
    EXPECT_EQ(loader.Current()->SurfaceCatalog.Fallback().Key, "sand");
    // The manifest, the heightmap, the surface catalogue and the terrain file. The surface picture
    // is listed in the manifest but not requested.
    EXPECT_EQ(server.TakeRequests().size(), 4u);

    const auto digest = base::Sha256::Of(base::AsBytes("heights"));
    // The cache path contains the version and the digest. Cutting the seven bytes of "heights" to
    // six leaves a file that no longer fits its digest, so it alone is fetched again, along with
    // the manifest.
    std::filesystem::resize_file(engine.DataFolder() / "QuarneGame/GeoCache/haven/3" / digest / "height.png", 6);
    ASSERT_EQ(Load(), "loaded");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(Location + "manifest.json", Location + "height.png"));
}

TEST_F(GeoPackageLoaderTest, RetriesThreeTimesWithGrowingPauses) {
    const auto manifest = Location + "manifest.json";
    // Three failures leave the fourth and last attempt to succeed.
    server.Spoil(manifest, {Mishap::Unavailable, Mishap::CutShort, Mishap::Unavailable});
    EXPECT_EQ(Load(), "loaded");
    // The pauses add up to 3.5 seconds, the longest being the 2.0 in the message below. Frames and
    // transfers only add time, so 3.5 to 4.1 is accepted.
    EXPECT_NEAR(engine.Time().UnscaledNow, 3.5 + 0.3, 0.3);
    EXPECT_THAT(messages, Contains("Geodata connection interrupted; retrying in 2.0s"));
    EXPECT_THAT(messages, Contains("Downloading " + server.Url(manifest) + " (retry 4/4)"));

    // Four failures use up all the attempts. The package from the successful load above must not
    // remain as the current one.
    server.Spoil(manifest, std::deque(4, Mishap::Unavailable));
    EXPECT_THAT(Load(), StartsWith("HTTP 503: "));
    EXPECT_EQ(loader.Current(), nullptr);
}

TEST_F(GeoPackageLoaderTest, OtherFailuresEndTheLoadAtOnce) {
    const std::tuple<std::string, Mishap, std::string> cases[] = {
        {"manifest.json", Mishap::NotFound, "HTTP 404: "},
        {"manifest.json", Mishap::WrongBytes, "Manifest JSON error: "},
        {"terrain.json", Mishap::WrongBytes, "Integrity check failed: terrain.json"},
    };
    for (const auto& [path, mishap, message] : cases) {
        // The mishap covers one request only, so a retry would get a sound answer and load. Seeing
        // the error proves that there was none. No load has succeeded so far, so terrain.json
        // cannot come from the cache either.
        server.Spoil(Location + path, {mishap});
        EXPECT_THAT(Load(), StartsWith(message));
    }
    // Valid JSON without a manifest in it gets its own message, distinct from a parse error.
    Serve("manifest.json", "null");
    EXPECT_EQ(Load(), "Manifest is null.");
    // A lone slash counts as no endpoint. With no map installed either, the message has to name
    // both causes.
    loader.GeoBaseUrl = "/";
    EXPECT_THAT(Load(), StartsWith("Canonical map is not installed and legacy geo endpoint is missing. Native error: "
                                   "Installed map_package.json not found: "));
    // The endpoint is still unusable, yet the location is reported: it is checked first.
    loader.LocationId = " ";
    EXPECT_EQ(Load(), "Geo location is missing.");
}

TEST_F(GeoPackageLoaderTest, ReloadingAbandonsTheRunningLoad) {
    // Load starts a second run while this one is under way. The abandoned run must report neither
    // success nor failure, so no second outcome may follow.
    loader.Reload();
    EXPECT_EQ(Load(), "loaded");
    EXPECT_FALSE(engine.StepUntil([&] { return outcomes.size() > 1; }, 1));
}

TEST(NativeSurfaceCatalog, WithoutSurfaceZeroEveryTerrainClassGetsAStandIn) {
    std::vector<ServerContentEntry> entries(2);
    for (auto& entry : entries) {
        entry.ContentType = "surface";
        entry.ContentKey = "surface.grass";
    }
    // A deprecated surface does not count, so this catalogue has no surface zero to fall back on.
    // Class 255 then gets an entry whose key is built from its own number.
    entries[0].Deprecated = true;
    entries[1].Id = 1;
    const ServerContentCatalog content(1, "", entries);
    EXPECT_EQ(BuildNativeSurfaceCatalog(&content).Resolve(255).Key, "native_surface_255");
}

}  // namespace
}  // namespace quarne::content
