/*
 * Checks how sampled surface ids become a palette of terrain layers, how a probe announces changes
 * of ground, and when a tile's material is kept. The palette is tested on plain data. The other
 * tests work in the fixture's scene, where a map is mounted and the package handed over before the
 * target moves.
 */
#include "content/geodata/geo_package_loader.hpp"
#include "support/error_of.hpp"
#include "terrain/surfaces/surface_runtime_probe.hpp"
#include "terrain/surfaces/terrain_material_binding.hpp"
#include "terrain/surfaces/terrain_surface_palette.hpp"
#include "terrain/terrain_fixture.hpp"

namespace quarne::terrain {
namespace {

using testing::ElementsAre;
using SurfacesTest = tests::TerrainFixture;

TEST(TerrainSurfacePalette, OrdersLayersByUseAndSendsUnknownSurfacesToTheFirst) {
    content::TerrainLayerList location{.LayerIndexBySurfaceId = {{5, 2}, {6, 2}, {7, 1}, {8, 3}, {9, -1}}};
    for (const auto* name : {"a", "b", "c"})
        location.Layers.push_back(std::make_shared<engine::TerrainLayer>(name));

    // Layers are ordered by sample count. In the first case surfaces 5 and 6 share layer 2, so "c"
    // has two samples against one for "b". A tie goes to the lower global index, hence "bc". Index
    // 3 is past the end, -1 is no layer and 200 is not in the table, so these three samples count
    // as unknown and use "a". Without samples "a" remains as the single layer.
    const struct {
        base::Bytes Samples;
        std::string Order;
        std::map<std::uint8_t, int> Local;
        int Unknown = 0;
    } cases[] = {
        {{5, 7, 6}, "cb", {{5, 0}, {6, 0}, {7, 1}}},
        {{5, 7}, "bc", {{5, 1}, {7, 0}}},
        {{8, 9, 200, 7, 7, 7, 7}, "ba", {{7, 0}, {8, 1}, {9, 1}, {200, 1}}, 3},
        {{}, "a", {}},
    };
    for (const auto& expected : cases) {
        const auto palette = TerrainSurfacePalette::Build(expected.Samples, location);
        std::string order;
        for (const auto& layer : palette.Layers)
            order += layer->Name;
        EXPECT_EQ(order, expected.Order);
        EXPECT_EQ(palette.LocalLayerBySurface, expected.Local);
        EXPECT_EQ(palette.UnknownSampleCount, expected.Unknown);
    }
    EXPECT_EQ(tests::ErrorOf([] { TerrainSurfacePalette::Build({}, {}); }),
              "At least one global TerrainLayer is required.");
}

TEST_F(SurfacesTest, TheProbeReportsEachChangeOfGroundOnce) {
    Mount();
    auto& loader = root.Add<content::GeoPackageLoader>();
    auto& probe = root.Add<SurfaceRuntimeProbe>();
    std::vector<std::string> changes;
    probe.Listen(probe.Changed, [&](const content::SurfaceDefinition& surface, bool inside) {
        changes.push_back(surface.Key + (inside ? "" : " outside"));
    });
    probe.Configure(&loader, target, 0.1f);
    // Raised by hand once the probe is configured, so the package arrives without being loaded.
    loader.Loaded.Raise(package);

    for (const auto& place : {engine::Vec3(-5, 0, 0), {300, 0, 100}, {300, 0, 200}, {64, 0, 900}}) {
        target.SetPosition(place);
        engine.StepFor(0.3);
    }
    // Four places give three entries, because two successive places lie on the same ground.
    EXPECT_THAT(changes, ElementsAre("bare outside", "grass", "rock"));
    EXPECT_EQ(engine.Service<DeveloperMetrics>().CurrentSurfaceId, 3);
    EXPECT_NEAR(engine.Service<DeveloperMetrics>().WaterDepth, 2, 0.01);
}

TEST_F(SurfacesTest, OnlyAMaterialOnTheTerrainShaderReplacesTheDefault) {
    auto& tile = root.Add<engine::TerrainTile>();
    EXPECT_EQ(TerrainMaterialBinding::Describe(&tile), "missing");
    // A material on another shader is not taken over, and the tile gets the default instead.
    TerrainMaterialBinding::Apply(tile, engine::MakeMaterial(engine, engine::LitShader));
    EXPECT_EQ(TerrainMaterialBinding::Describe(&tile), "pipeline:Terrain/Terrain");

    const auto own = engine::MakeMaterial(engine, engine::TerrainShader);
    own->Name = "Autumn";
    TerrainMaterialBinding::Apply(tile, own);
    EXPECT_EQ(TerrainMaterialBinding::Describe(&tile), "configured:Autumn/Terrain");
}

}  // namespace
}  // namespace quarne::terrain
