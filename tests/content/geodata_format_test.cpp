/*
 * Pins down which geodata manifests, cache paths and files are accepted. The validator collects
 * messages instead of stopping at the first, while the store answers a bad path or file with an
 * error. The store tests share one digest, that of the seven bytes of "content", so text, digest
 * and the descriptor's length must change together.
 */
#include "base/json_record.hpp"
#include "base/sha256.hpp"
#include "base/text.hpp"
#include "content/geodata/geo_cache_store.hpp"
#include "content/geodata/geo_manifest_validator.hpp"
#include "support/error_of.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

const std::string Digest = base::Sha256::Of(base::AsBytes("content"));

TEST(GeoManifestValidator, ReportsEveryBrokenRuleInOrder) {
    const auto manifest = base::FromJson<GeoManifest>(R"({
        "schema_version": "2.0", "location_id": "other", "origin": [0], "size_meters": [1, 0],
        "coordinate_system": {"id": "quarne_world_v1", "horizontal_x": "East", "horizontal_y": "north", "vertical": "up"},
        "files": {"surface": {"path": " ", "bytes": 0, "sha256": "abc"}}})");
    // ElementsAre fixes the order as well as the texts. A missing file entry gives one message,
    // whereas the surface entry, present but wrong in each field, gives three.
    EXPECT_THAT(GeoManifestValidator::Validate(manifest, "haven"),
                testing::ElementsAre(
                    "Unsupported schema_version: 2.0", "location_id does not match request.", "version is required.",
                    "Unsupported coordinate system.", "origin must contain east/north.", "size_meters is invalid.",
                    "height_resolution is invalid.", "files.heightmap is required.", "files.surface.path is required.",
                    "files.surface.bytes must be positive.", "files.surface.sha256 is invalid.",
                    "files.surface_catalog is required.", "files.terrain is required."));
    // Blanks and a plus sign around the major number are tolerated, a letter is not.
    EXPECT_EQ(GeoManifestValidator::TryMajor(" +1 .7"), 1);
    EXPECT_EQ(GeoManifestValidator::TryMajor("v1"), std::nullopt);
}

TEST(GeoCacheStore, APathNeverLeavesTheCache) {
    engine::TaskPool pool;
    const GeoCacheStore cache(pool, "/cache");
    // The backslash turns into a separator, "a.." stays because it is a name and not a step
    // upwards, and the upper-case digest returns to the form that Sha256::Of gives.
    EXPECT_EQ(cache.GetPath("haven", "1.2", R"(a..\b)", base::ToUpper(Digest)),
              "/cache/haven/1.2/" + Digest + "/a../b");
    // "a/.." is refused too, although it would end inside the cache.
    for (const auto* path : {"..", "a/..", R"(..\a)", "/etc/passwd", R"(\a)", "C:/a"})
        EXPECT_EQ(tests::ErrorOf([&] { cache.GetPath("haven", "1", path, Digest); }),
                  "Relative path escapes cache root.");
    for (const auto* segment : {" ", "1..2", "a/b"})
        EXPECT_EQ(tests::ErrorOf([&] { cache.GetPath("haven", segment, "a", Digest); }), "Invalid cache segment.");
    EXPECT_EQ(tests::ErrorOf([&] { cache.GetPath("haven", "1", "a", "../x"); }), "Expected SHA-256 hex string.");
}

TEST(GeoCacheStore, StoresOnlyWhatMatchesItsDescriptor) {
    const tests::TemporaryFolder folder;
    engine::TaskPool pool;
    const GeoCacheStore cache(pool, folder.Path());
    const auto write = [&](std::string_view text) {
        auto task = cache.WriteVerifiedAsync("haven", "1", {"a", Digest, 7}, {text.begin(), text.end()});
        pool.WaitUntilIdle();
        return tests::ErrorOf([&] { task.Take(); });
    };
    // "short" has five bytes instead of seven and fails on length; "CONTENT" has seven, so it gets
    // as far as the hash.
    EXPECT_EQ(write("short"), "Length mismatch for a.");
    EXPECT_EQ(write("CONTENT"), "SHA-256 mismatch for a.");
    // This has to come before the good write: it shows that a refused one leaves neither a file
    // nor a folder behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    write("content");
    EXPECT_EQ(base::ReadText(cache.GetPath("haven", "1", "a", Digest)), "content");
}

}  // namespace
}  // namespace quarne::content
