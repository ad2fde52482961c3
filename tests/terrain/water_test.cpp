/*
 * Checks water from its settings up to the pixels on the screen. The first tests look at plain
 * values: limits, waves and levels. The next ones look at the chunks that a water system places
 * around its target, and the shader tests read back what a stage draws. Pond joins a swimmer, a
 * water system and a shared profile; its Fill hands them to the system and has to be called again
 * after a change to the profile that the system should take up.
 */
#include "content/map/native_installed_map.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/stage.hpp"
#include "support/installed_map.hpp"
#include "terrain/water/native_map_water_surface_provider.hpp"
#include "terrain/water/procedural_water_surface_provider.hpp"
#include "terrain/water/water_profile.hpp"
#include "terrain/water/water_surface_math.hpp"
#include "terrain/water/world_water_system.hpp"

#include <gmock/gmock.h>

namespace quarne::terrain {
namespace {

using engine::Vec3;

/// A water system that follows `Swimmer`.
struct Pond {
    // The water sits on an object of its own, apart from the swimmer, so that the children of that
    // object can be counted as chunks.
    explicit Pond(tests::TestEngine& engine, float baseLevel = 0)
        : Swimmer(engine.Create()), Water(engine.Create().Add<WorldWaterSystem>()),
          Profile(WaterProfile::CreateRuntimeDefault(baseLevel)) {}

    // May be called repeatedly, and each call passes on the profile as it is by then. Without a
    // provider the water follows the profile's level.
    void Fill(std::shared_ptr<const IWaterSurfaceProvider> provider = {},
              engine::Asset<engine::Material> material = {}) {
        Water.Configure(Swimmer, nullptr, std::move(material), ProfileWaterDefinitionSource(Profile),
                        std::move(provider));
    }

    // The map is mounted before the provider for it is made. If mounting fails, the assertion
    // leaves this function and the pond stays unfilled.
    void FillFrom(const native::MapSource& source) {
        auto& engine = Swimmer.GetEngine();
        tests::InstallMap(engine, "world-1", source);
        std::string error;
        ASSERT_TRUE(engine.Service<content::NativeInstalledMap>().TryMount("world-1", error)) << error;
        Fill(std::make_shared<NativeMapWaterSurfaceProvider>(engine));
    }

    // Both references point into the engine's scene, so the engine has to be declared before the
    // pond and outlive it.
    engine::SceneObject& Swimmer;
    WorldWaterSystem& Water;
    std::shared_ptr<WaterProfile> Profile;
};

/// A shader for a mesh that hands one include's functions its place in the world and its texture coordinates.
engine::Asset<engine::Shader> ShaderWith(engine::Engine& engine, std::string_view include,
                                         std::string_view fragmentMain) {
    auto& assets = engine.Service<engine::Assets>();
    // The includes come first because GLSL needs a function declared before its use. Both stages
    // share this source, and VERTEX selects which main is compiled. PlaceVertex gives positions
    // relative to the camera, so the camera's own position is added to get the place in the world.
    return std::make_shared<engine::Shader>("Probe", assets.Require<engine::Shader>("Shaders/Include/Mesh")->Source +
                                                         assets.Require<engine::Shader>(include)->Source + R"(
            VARYING vec2 place;
            VARYING vec2 texCoord;
            #ifdef VERTEX
            void main() {
                vec3 position, normal;
                PlaceVertex(position, normal);
                gl_Position = viewProjection * vec4(position, 1.0);
                place = position.xz + cameraPosition.xz;
                texCoord = vertexTexCoord;
            }
            #else
            )" + std::string(fragmentMain) + "\n#endif\n");
}

TEST(WaterProfile, IsBroughtWithinSoundLimits) {
    // Size, radius and interval are raised to their minimum, while the resolution is lowered from
    // 64 to 32.
    const auto definition =
        WaterProfile{.ChunkSize = 10, .VisibleRadius = 0, .MeshResolution = 64, .MovementCheckInterval = 0}
            .CreateSnapshot();
    EXPECT_EQ(std::tuple(definition.ChunkSize, definition.VisibleRadius, definition.MeshResolution,
                         definition.MovementCheckInterval),
              std::tuple(32.0f, 1, 32, 0.05f));

    // A zero direction cannot be normalised and becomes the x axis. The wavelength stays above
    // zero, and a negative amplitude becomes flat water.
    const auto wave = WaterWave::Create({0, 0}, -1, 0, 2);
    EXPECT_EQ(std::tuple(wave.Direction, wave.Amplitude, wave.Wavelength), std::tuple(engine::Vec2(1, 0), 0.0f, 0.01f));
}

TEST(Water, FollowsItsTargetWithPooledChunks) {
    tests::TestEngine engine;
    Pond pond(engine);
    // Chunks are 256 wide. At x -0.5 the swimmer is in column -1, which rounding towards zero
    // would turn into 0; at z 300 it is in row 1. Three chunks to either side make 7 x 7 = 49,
    // with a corner at column -4 and row 4.
    pond.Swimmer.SetPosition({-0.5f, 0, 300});
    pond.Fill();
    const auto& chunks = pond.Water.Object();
    EXPECT_EQ(pond.Water.ActiveChunkCount(), 49);
    ASSERT_TRUE(chunks.FindChild("WaterChunk_-4_4"));
    EXPECT_EQ(chunks.FindChild("WaterChunk_-4_4")->Position(), Vec3(-1024, 0, 1024));

    // 5000 / 256 is 19.5, so the centre moves to column 19 and the corner to 22 and -3. None of
    // the former chunks is still in range, yet the number of children stays at 49.
    pond.Swimmer.SetPosition({5000, 0, 0});
    engine.StepFor(0.3);
    EXPECT_TRUE(chunks.FindChild("WaterChunk_22_-3"));
    EXPECT_EQ(chunks.Children().size(), 49);

    pond.Profile->Enabled = false;
    pond.Fill();
    engine.StepFor(0.3);
    EXPECT_FALSE(pond.Water.IsReady());
    EXPECT_THAT(chunks.Children(), testing::IsEmpty());
    // With water disabled, a point five below the base level has no depth.
    EXPECT_EQ(pond.Water.GetDepth({0, -5, 0}), 0);
}

TEST(Water, TheProceduralLevelDependsOnTheSeedAndTheLiveProfile) {
    const auto profile = WaterProfile::CreateRuntimeDefault(10);
    const ProceduralWaterSurfaceProvider provider(profile, 1);
    const float level = provider.TrySample(500, 900).value().BaseLevel;
    EXPECT_NEAR(level, 10, 4);
    EXPECT_NE(level, ProceduralWaterSurfaceProvider(profile, 2).TrySample(500, 900).value().BaseLevel);

    // The provider keeps the shared profile and not a copy, so this change reaches the one built
    // above. A flat level drops the variation by seed and gives exactly 10.
    profile->LevelMode = WaterLevelMode::Flat;
    EXPECT_EQ(provider.TrySample(500, 900), WaterSurfaceSample::Ocean(10));
    profile->Enabled = false;
    EXPECT_FALSE(provider.TrySample(500, 900));
}

TEST(Water, AMapsShoresLieLevelAndItsLowLandStaysDry) {
    tests::TestEngine engine;
    // The profile's level of 30 is far from the lake's, so a depth near 3 instead of 33 shows that
    // the level comes from the map.
    Pond pond(engine, 30);
    pond.FillFrom(tests::TinyMap());

    // This chunk covers x 0 to 256 and z 256 to 512, which includes the lake bed below. Its
    // neighbour 1_1 holds the meadow and is left out because it has no water.
    const auto* shore = pond.Water.Object().FindChild("WaterChunk_0_1");
    ASSERT_TRUE(shore);
    const auto bounds = shore->Get<engine::Renderer>()->Shape->LocalBounds();
    // The shape has no height: it is a level sheet without waves in its vertices.
    EXPECT_EQ(bounds, (engine::Bounds{{0, 0, 0}, {256, 0, 256}}));
    EXPECT_FALSE(pond.Water.Object().FindChild("WaterChunk_1_1"));

    const Vec3 lakeBed{32, -3, 384};
    EXPECT_NEAR(pond.Water.GetDepth(lakeBed), 3, 0.34f);
    // A point exactly on the surface does not count as under water.
    EXPECT_FALSE(pond.Water.IsUnderwater({32, pond.Water.SampleSurfaceHeight(lakeBed), 384}));
    const Vec3 meadow{384, 8, 384};
    EXPECT_FALSE(pond.Water.IsUnderwater(meadow));
    EXPECT_EQ(pond.Water.SampleSurfaceHeight(meadow), WaterSurfaceMath::NoSurface);
    // Dry land has no surface, but its base level still falls back to the profile.
    EXPECT_EQ(pond.Water.SampleBaseLevel(meadow), 30);
}

TEST(Water, ARiverBetweenTwoRowsOfVerticesIsShown) {
    auto map = tests::TinyMap();
    map.ResolutionOf = [](const native::MapBounds&) { return native::TileResolution{128, 32, 32}; };
    // The channel runs from x 104000 to 120000, with banks at 3000 on both sides. It fits between
    // two rows of vertices, so a chunk chosen by looking at its vertices alone would be missed.
    map.HeightAt = [](std::int64_t x, std::int64_t) { return std::abs(x - 112'000) <= 8000 ? -2000 : 3000; };
    tests::TestEngine engine;
    Pond pond(engine);
    pond.FillFrom(map);
    EXPECT_TRUE(pond.Water.Object().FindChild("WaterChunk_0_0"));
}

TEST(WaterShader, HasTheSameWavesAsTheSurfaceMath) {
    tests::Stage stage;
    Pond pond(stage);
    // Paints the height as a grey around 0.5, since a colour cannot be negative. The loop below
    // subtracts the 0.5 again.
    const auto heightAsGrey =
        ShaderWith(stage, "Shaders/Include/Waves",
                   "void main() { outColor = vec4(vec3(0.5 + WaveHeight(WavePhases(place, time))), "
                   "1.0); }");
    // Far from the origin, so a shader that took camera-relative positions for world positions
    // would draw other waves.
    pond.Swimmer.SetPosition({4000, 0, 7000});
    pond.Fill({}, std::make_shared<engine::Material>(engine::Material{.Program = heightAsGrey}));

    for (int step = 0; step < 8; ++step) {
        const Vec3 point = pond.Swimmer.Position() + Vec3(2.3f, 0, -1.9f) * static_cast<float>(step);
        // Time moves on before both readings, so the waves are compared at different moments as
        // well as places.
        stage.StepFrame(0.3);
        // The small offset in z keeps the view from being exactly vertical, where the usual up
        // vector gives no orientation.
        stage.Look(point + Vec3(0, 0.5f, -0.01f), point);
        const float drawn = engine::ToColor(stage.PixelAt(point)).r - 0.5f;
        // One step of an 8-bit colour is about 0.004, so the tolerance allows roughly one and a
        // half steps.
        EXPECT_NEAR(drawn, pond.Water.SampleSurfaceHeight(point), 0.006f);
    }
}

/// The waterline turns a step of 1/255 in a depth map into a visible stair along the shore.
TEST(WaterShader, ReadsTheDepthMapBetweenItsTexelsWithoutSteps) {
    tests::Stage stage;
    // Shows the part of the value between two 8-bit steps: 100.5 becomes 0.5, drawn as 128. The
    // added 0.001 keeps a whole number that comes out slightly low from wrapping round to almost
    // 1.
    const auto finestDigit = ShaderWith(
        stage, "Shaders/Include/Texels",
        "void main() { outColor = vec4(fract(BlendTexels(baseTexture, texCoord).r * 255.0 + 0.001), 0.0, 0.0, 1.0); }");
    auto depths = engine::Image::Filled({2, 1});
    depths.At(0, 0) = engine::Pixel{100, 0, 0, 255};
    depths.At(1, 0) = engine::Pixel{101, 0, 0, 255};
    stage.Place(
        engine::Primitive::Quad, {0, 0, 1},
        std::make_shared<engine::Material>(engine::Material{
            .Program = finestDigit, .BaseTexture = std::make_shared<engine::Texture>("Depths", std::move(depths))}));

    // Half-way between the two texels lies 100.5, and a quarter of the way either side 100.25 or 100.75.
    EXPECT_NEAR(stage.PixelAt({0, 0, 1}).r, 128, 12);
    // 100.25 is drawn as about 64 and 100.75 as about 191. Both are some 64 away from 128,
    // whichever side they are on.
    for (const float x : {-0.125f, 0.125f})
        EXPECT_NEAR(std::abs(stage.PixelAt({x, 0, 1}).r - 128), 64, 12) << x;
}

TEST(WaterShader, HidesMoreOfTheBedTheDeeperItIsAndNothingOfTheBank) {
    for (const int quality : {engine::Quality::Low, engine::Quality::High}) {
        tests::Stage stage;
        stage.Service<engine::Quality>().SetLevel(quality);
        // The red bed is equally deep along the whole shore, so differences in how much of it
        // shows come from the depths of the map.
        stage.Place(engine::Primitive::Cube, {128, -3, 384}, stage.Unlit(tests::Red), {400, 1, 50});
        Pond pond(stage);
        pond.FillFrom(tests::TinyMap());
        // Background work has to finish before pixels are read.
        stage.Tasks().WaitUntilIdle();
        const auto redAt = [&](float x) {
            stage.Look({x, 5, 383.9f}, {x, 0, 384});
            return stage.PixelAt({x, 0, 384}).r;
        };

        EXPECT_EQ(redAt(129), 255);
        // Near the shore some red is already lost, but clearly more is left than out at x 10.
        EXPECT_THAT(redAt(112), testing::AllOf(testing::Lt(230), testing::Gt(redAt(10) + 40)));
        EXPECT_THAT(stage.Log.Errors(), testing::IsEmpty());
    }
}

TEST(WaterShader, CloudsTheViewOnlyWhileTheCameraIsUnderTheSurface) {
    tests::Stage stage;
    const Vec3 sunkenCrate{0, -2, 5};
    stage.Place(engine::Primitive::Cube, sunkenCrate, stage.Unlit(tests::Red));
    // Camera and crate are both two below the surface, so the view between them runs entirely
    // through water.
    stage.Look({0, -2, 0}, sunkenCrate);
    Pond pond(stage);
    pond.Fill();
    EXPECT_FALSE(stage.Shows(sunkenCrate, tests::Red));

    // The surface is now eight below the camera, and the crate is in plain sight.
    pond.Profile->BaseLevel = -10;
    pond.Fill();
    EXPECT_TRUE(stage.Shows(sunkenCrate, tests::Red));

    pond.Profile->BaseLevel = 0;
    pond.Fill();
    // Draws a clouded frame first, so that the removal has an effect to clear away.
    stage.StepFrame();
    pond.Water.Remove();
    stage.StepFrame();
    EXPECT_TRUE(stage.Shows(sunkenCrate, tests::Red));
}

}  // namespace
}  // namespace quarne::terrain
