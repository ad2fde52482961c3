/*
 * Follows a surface id to the terrain layer that shows it. The catalog gives an id its texture
 * key, the registry gives that key a layer or the fallback, and the provider chooses which
 * registry to use. The provider test goes through its stages on one engine, changing the bundle on
 * disk between them, so their order matters.
 */
#include "content/surfaces/surface_presentation_registry_provider.hpp"
#include "engine/landscape/terrain_layer.hpp"
#include "support/error_of.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Entry = SurfacePresentationRegistry::Entry;

// Without a texture the layer exists but has nothing to show, which is how the provider test makes
// an unusable registry.
engine::Asset<engine::TerrainLayer> Layer(bool textured = true) {
    auto layer = std::make_shared<engine::TerrainLayer>();
    if (textured)
        layer->Diffuse = std::make_shared<engine::Texture>("ground", engine::Image::Filled({1, 1}));
    return layer;
}

TEST(SurfaceCatalog, RefusesWhatItCannotIndex) {
    // The second argument of Parse names the fallback surface, here 0. A null element is passed
    // over, so the complaint is about the absent surface 0. The later cases lack a surface 0 too,
    // at least among their explicit ids, yet their own fault is reported first.
    const std::pair<const char*, const char*> cases[] = {
        {" ", "Surface catalog JSON is empty."},
        {"{}", "Surface catalog must be a JSON array."},
        {"[null]", "Fallback surface 0 is missing."},
        {R"([{"id": 3, "key": "a"}, {"id": 3, "key": "b"}])", "Duplicate surface id 3."},
        {R"([{"id": 3, "key": " "}])", "Surface 3 has no key."},
        {R"([{"id": 3, "key": "sand"}, {"key": "sand"}])", "Duplicate surface key sand."},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(tests::ErrorOf([&] { SurfaceCatalogJson::Parse(json, 0); }), message);
}

TEST(SurfacePresentationRegistry, ListsEachLayerOnceAndReportsItsProblems) {
    const auto fallback = Layer();
    const auto green = Layer();
    // "grass" appears twice, the second time without a layer: the first entry decides which layer
    // is used, and the second shows up among the problems.
    const SurfacePresentationRegistry registry{
        .Fallback = Entry{"", fallback},
        .Entries = {Entry{"grass", green}, Entry{"moss", green}, Entry{"grass"}, std::nullopt, Entry{" "}}};
    const SurfaceCatalog catalog({{9, "a", "grass"}, {4, "b", "moss"}, {0, "c", "unknown"}}, 0);
    EXPECT_EQ(catalog.Resolve(999).Key, "c");

    const auto list = registry.BuildTerrainLayers(catalog);
    EXPECT_THAT(list.Layers, ElementsAre(fallback, green));
    // The fallback has index 0 and the shared green layer index 1. Surfaces 4 and 9 reach it
    // through different keys, and surface 0 has a key without an entry and so gets the fallback.
    EXPECT_THAT(list.LayerIndexBySurfaceId, ElementsAre(Pair(0, 0), Pair(4, 1), Pair(9, 1)));
    // One entry can cause two messages, as the second "grass" does, and they follow the order of
    // the entries.
    EXPECT_THAT(registry.ValidateRegistry(),
                ElementsAre("Duplicate texture_key: grass", "TerrainLayer missing for texture_key: grass",
                            "Null registry entry.", "Entry with empty texture_key."));
    EXPECT_THROW(SurfacePresentationRegistry().BuildTerrainLayers(catalog), base::InvalidOperation);
}

TEST(SurfacePresentationRegistryProvider, PrefersTheDownloadedThenTheAssignedThenTheBuiltInRegistry) {
    tests::TestEngine engine;
    auto& provider = engine.Service<SurfacePresentationRegistryProvider>();
    // The fallback has no texture here, so whether the registry is usable rests on its one entry.
    const auto assigned = [](engine::Asset<engine::TerrainLayer> layer) {
        return std::make_shared<SurfacePresentationRegistry>(SurfacePresentationRegistry{
            .Fallback = Entry{"", Layer(false)}, .Entries = {Entry{"a", std::move(layer)}}});
    };
    const auto usable = assigned(Layer());
    EXPECT_EQ(provider.Resolve(usable), usable);
    const auto builtIn = provider.Resolve();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(provider.Resolve(assigned(Layer(false))), builtIn);
    EXPECT_EQ(provider.Resolve(assigned(nullptr)), builtIn);
    // Four calls to Resolve have gone by, and each notice was still logged once.
    EXPECT_EQ(engine.Log.Count("Remote surface bundle is not installed"), 1);
    EXPECT_EQ(engine.Log.Count("Using Resources registry"), 1);

    const auto bundle = tests::ChannelFolder(engine, "resources") / "pack-surfaces.bundle";
    base::WriteAtomically(bundle, "damaged");
    // A bundle that cannot be read does not end the search; the assigned registry is used again.
    EXPECT_EQ(provider.Resolve(usable), usable);
    EXPECT_TRUE(engine.Log.Contains("Failed to resolve remote surface bundle 'pack-surfaces.bundle': "));

    // The same provider picks up the intact file, so the earlier failure is not remembered against
    // this path.
    base::WriteAtomically(bundle,
                          base::ReadBytes(tests::ServedFolder() / "updates/zelto/resources" / bundle.filename()));
    EXPECT_THAT(provider.Resolve(usable),
                testing::AllOf(testing::NotNull(), testing::Ne(usable), testing::Ne(builtIn)));
}

}  // namespace
}  // namespace quarne::content
