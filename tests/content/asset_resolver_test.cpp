/*
 * Checks how content keys and paths are resolved to templates and icons, from bundles and from
 * built-in assets. The fixture writes zipped bundles into the resources channel and built-in files
 * into a temporary folder; a test then registers the bundles and asks for a key. The name of the
 * resolved template tells which source won. Results are cached, so the order of installing,
 * resolving and invalidating matters. The catalogue tests cover lookup by id and key, and finally
 * whether the entries of the default assets can be resolved.
 */
#include "content/assets/content_asset_resolver.hpp"

#include "bake/common/zip_writer.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/canvas/graphics/sprite.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

class AssetResolverTest : public testing::Test {
protected:
    /// Each template is named after its bundle and its file.
    void InstallBundle(const std::string& path, const std::vector<std::string>& templates) const {
        bake::FileSet files;
        for (const auto& name : templates) {
            // The doubled braces are literal ones for Format. "pack.bundle" with "world/oak"
            // yields the name "pack.bundle:world/oak" in the file world/oak.template.json.
            const auto json = base::Format(R"({{"name": "{0}:{1}"}})", path, name);
            files[name + ".template.json"] = {json.begin(), json.end()};
        }
        bake::WriteZip(resources / path, files);
    }

    std::string Resolved(std::string_view key, std::string_view path = "") const {
        const auto found = resolver.ResolveTemplate(key, path);
        return found ? found->Name() : "nothing";
    }

    // The order of these members matters: the engine needs the folder's path, and the channel
    // folder and the resolver come from the engine. Destruction runs backwards, so the folder
    // outlives the engine.
    tests::TemporaryFolder builtIn;
    tests::TestEngine engine{{.AssetFolder = builtIn.Path()}};
    base::Path resources = tests::ChannelFolder(engine, "resources");
    ContentAssetResolver& resolver = engine.Service<ContentAssetResolver>();
};

TEST(AssetQuery, TriesThePathAndThenEachSpellingOfTheKey) {
    // The path comes first, trimmed and with forward slashes. The key follows as written, then
    // with its dots as slashes, then in that form below two known folders.
    EXPECT_THAT((AssetQuery{"replication.player", R"( Quarne\Player )", ".png"}.BuildCandidates()),
                testing::ElementsAre("Quarne/Player", "replication.player", "replication/player",
                                     "Icons/replication/player", "Quarne/Content/replication/player"));
    // Everything up to the resources folder is dropped in either case, and so is the file's own
    // extension, although the query asks for ".png". The empty key adds no candidate.
    EXPECT_THAT((AssetQuery{"", "Assets/RESOURCES/Quarne/sword.tga", ".png"}.BuiltInPaths()),
                testing::ElementsAre("Quarne/sword"));
}

TEST_F(AssetResolverTest, ALooseMatchNeedsTheWholeKey) {
    InstallBundle("pack.bundle", {"Units/Replication.Creature", "Units/Replication.Player", "Units/OldCart"});
    resolver.RegisterBundle(" pack.bundle ");
    EXPECT_EQ(Resolved("replication.player"), "pack.bundle:Units/Replication.Player");
    // Sharing "replication" with the two units is not enough, as the key has to match as a whole.
    // A path is treated more loosely: in the next line "Cart" is found inside "OldCart".
    EXPECT_EQ(Resolved("replication.vehicle"), "nothing");
    EXPECT_EQ(Resolved("replication.vehicle", "Quarne/Cart"), "pack.bundle:Units/OldCart");
}

TEST_F(AssetResolverTest, BundlesOfOneNameInTwoFoldersStayApart) {
    InstallBundle("a/pack.bundle", {"first", "both"});
    InstallBundle("b/pack.bundle", {"second", "both"});
    resolver.RegisterBundle("a/pack.bundle");
    resolver.RegisterBundle("b/pack.bundle");
    EXPECT_EQ(Resolved("second"), "b/pack.bundle:second");
    // Where both bundles hold a name, the one registered first wins.
    EXPECT_EQ(Resolved("both"), "a/pack.bundle:both");
    // Both stores must arrive at the same bundle for one file, however its path is spelled;
    // "b/../b" is reduced to "b".
    EXPECT_EQ(engine.Service<RuntimeAssetBundleStore>().LoadResourceBundle("b/pack.bundle"),
              engine.Service<RemoteAssetBundleStore>().Load("b/../b/pack.bundle"));
}

TEST_F(AssetResolverTest, ABundleThatArrivesLaterWinsOnceTheCacheIsInvalidated) {
    base::WriteAtomically(builtIn / "world/oak.template.json", R"({"name": "built in"})");
    // The bundle may be registered before its file exists. Until then the built-in asset answers,
    // and that answer is cached.
    resolver.RegisterBundle("pack.bundle");
    EXPECT_EQ(Resolved("world.oak"), "built in");

    InstallBundle("pack.bundle", {"world/oak", "world/pine"});
    EXPECT_EQ(Resolved("world.pine"), "nothing") << "A failed bundle rests for two seconds.";
    engine.StepFor(2.1);
    EXPECT_EQ(Resolved("world.pine"), "pack.bundle:world/pine");
    // The bundle is readable now, but the cached answer stays until its key is invalidated.
    EXPECT_EQ(Resolved("world.oak"), "built in");
    resolver.Invalidate("WORLD.OAK");
    // Invalidate ignores case and drops only the oak, so the pine is the one cached entry left.
    EXPECT_EQ(resolver.DescribeStatus(), "bundles=1/1, cache=1, failed=0");
    EXPECT_EQ(Resolved("world.oak"), "pack.bundle:world/oak");
}

TEST_F(AssetResolverTest, DamageIsLoggedAndEndsInThePlaceholder) {
    base::WriteAtomically(resources / "broken.bundle", "no zip");
    base::WriteAtomically(builtIn / "Icons/item/axe.png", "no picture");
    resolver.RegisterBundle("broken.bundle");
    // Two load errors are expected for two bundles: one is not a zip archive, the other points out
    // of the channel's folder.
    resolver.RegisterBundle("../outside.bundle");
    EXPECT_EQ(resolver.ResolveIcon("item.axe"), resolver.PlaceholderIcon());
    EXPECT_EQ(engine.Log.Count("could not be loaded: "), 2);
    EXPECT_TRUE(engine.Log.Contains("'Icons/item/axe.png' is damaged"));
}

TEST_F(AssetResolverTest, OfTwoCatalogueEntriesAlikeTheLaterCounts) {
    base::WriteAtomically(builtIn / "Quarne/Content/ServerContentCatalog.catalog.json",
                          R"({"entries": [{"id": 1, "contentKey": "a"}, null, {"id": 1, "contentKey": " "}]})");
    const auto catalog = ServerContentCatalog::Load(engine);
    // The null entry is skipped, so the third element sits at index 1. It takes over id 1, while
    // key "a" still leads to the first entry and the blank key is not indexed at all.
    EXPECT_EQ(catalog->TryGet(1), &catalog->Entries().at(1));
    EXPECT_EQ(catalog->TryGet("a"), &catalog->Entries().at(0));
    EXPECT_EQ(catalog->TryGet(" "), nullptr);
}

TEST(ServerContentCatalog, EveryBuiltInEntryHasItsAsset) {
    tests::TestEngine engine;
    auto& resolver = engine.Service<ContentAssetResolver>();
    const auto catalog = ServerContentCatalog::Load(engine);
    for (const auto& entry : catalog->Entries()) {
        SCOPED_TRACE(entry.ContentKey);
        // What an entry needs depends on its type: an item an icon, a surface a terrain layer
        // unless its id is 0, and the rest a template.
        if (entry.ContentType == "item")
            EXPECT_NE(entry.Icon(), nullptr);
        else if (entry.ContentType == "surface")
            EXPECT_TRUE(entry.Id == 0 || entry.TerrainLayer());
        else
            EXPECT_NE(resolver.ResolveTemplate(entry.ContentKey, entry.GameContentPath), nullptr);
    }
}

}  // namespace
}  // namespace quarne::content
