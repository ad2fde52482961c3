/*
 * Supplies terrain tests with an engine, a scene root, a target to move and matching surface
 * content. The registry and the package use the same texture keys, which is how a catalog entry
 * and its presentation belong together. Tests that need a map call Mount themselves, and the tile
 * helpers then search below the root.
 */
#pragma once

#include "content/geodata/geo_package.hpp"
#include "content/map/native_installed_map.hpp"
#include "content/surfaces/surface_presentation_registry.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {

// The key doubles as the layer's name, so a test can recognise a layer by it.
inline content::SurfacePresentation PlainPresentation(const std::string& key) {
    return {.TextureKey = key, .TerrainLayer = std::make_shared<engine::TerrainLayer>(key)};
}

/// A target, and the surfaces of `TinyMap`. No map is mounted at first.
class TerrainFixture : public testing::Test {
protected:
    // The map is installed first, under the same id that TryMount then looks up.
    void Mount(const native::MapSource& map = TinyMap()) {
        InstallMap(engine, "world-1", map);
        std::string error;
        ASSERT_TRUE(engine.Service<content::NativeInstalledMap>().TryMount("world-1", error)) << error;
    }

    /// Below the root, shown or not.
    std::vector<engine::TerrainTile*> AllTiles() const {
        return root.GetAllInChildren<engine::TerrainTile>(engine::Search::All);
    }

    // Returns the first match in search order, or null if no shown tile has the prefix.
    engine::TerrainTile* ShownTile(std::string_view namePrefix) const {
        for (auto* tile : root.GetAllInChildren<engine::TerrainTile>()) {
            if (tile->Object().Name().starts_with(namePrefix))
                return tile;
        }
        return nullptr;
    }

    // Must stay the first member: the initializers of root and target already create objects in
    // it.
    TestEngine engine;
    engine::SceneObject& root = engine.Create("World");
    engine::SceneObject& target = engine.Create("Player");

    std::shared_ptr<content::SurfacePresentationRegistry> registry =
        std::make_shared<content::SurfacePresentationRegistry>(content::SurfacePresentationRegistry{
            .Fallback = PlainPresentation("bare"), .Entries = {PlainPresentation("grass"), PlainPresentation("rock")}});
    // Ids are not positions: rock has id 3 but is the third entry, at index 2.
    std::shared_ptr<content::GeoPackage> package = std::make_shared<content::GeoPackage>(
        content::GeoPackage{.Manifest = {.LocationId = "abc",
                                         .Version = "1",
                                         .Origin = {0, 0},
                                         .SizeMeters = {1024, 1024},
                                         .HeightRange = {-20, 80}},
                            .SurfaceCatalog = {{{.Id = 0, .Key = "bare", .TextureKey = "bare"},
                                                {.Id = 1, .Key = "grass", .TextureKey = "grass"},
                                                {.Id = 3, .Key = "rock", .TextureKey = "rock"}},
                                               0}});
};

}  // namespace quarne::tests
