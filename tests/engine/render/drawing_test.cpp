/*
 * Renders small scenes and judges the result by pixels, by what renderers report as visible and by
 * counts of live GL objects. A stage is an engine with a camera, View; tests place objects in it,
 * then ask what colour a world point shows. Asking draws the scene as it is at that moment, so
 * changes made between two questions have to show in the second. Expected colours follow from
 * unlit materials or from light set up to give a plain result.
 */
#include "base/enum_names.hpp"
#include "base/errors.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/render/stage.hpp"

#include <gtest/gtest.h>

namespace quarne::engine {
namespace {

using tests::Blue;
using tests::Green;
using tests::Red;
using tests::Stage;

TEST(Drawing, InstancesKeepTheirOwnPlaceAndTintFarFromTheOrigin) {
    Stage stage;
    // Floats at this distance lie 1/64 m apart, so the picture is right only if places are taken
    // relative to the camera before precision is lost.
    const Vec3 far(200'000, 0, 200'000);
    stage.View.Object().SetPosition(far);
    const auto white = stage.Unlit(White);
    auto& left = stage.Place(Primitive::Cube, far + Vec3(-2, 0, 4), white);
    auto& upper = stage.Place(Primitive::Sphere, far + Vec3(0, 2, 4), white);
    auto& right = stage.Place(Primitive::Cube, far + Vec3(2, 0, 4), white);
    left.Tint = Red;
    upper.Tint = Green;
    right.Tint = Blue;

    const auto frame = tests::CaptureFrame(stage);
    // 2 m aside at 4 m ahead is half of the way from the middle to the edge: 32 - 16 = 16. Rows
    // count from the top, so the upper object is at row 16.
    EXPECT_EQ(frame.At(16, 32), ToPixel(Red));
    EXPECT_EQ(frame.At(32, 16), ToPixel(Green));
    EXPECT_EQ(frame.At(48, 32), ToPixel(Blue));

    left.Object().Destroy();
    right.Object().SetPosition(far + Vec3(0, -2, 4));
    upper.Object().SetLayer(3);
    // Clears the bit of layer 3 alone, which hides the sphere.
    stage.View.CullingMask = ~(1u << 3);
    EXPECT_FALSE(stage.Shows(far + Vec3(-2, 0, 4), Red));
    EXPECT_FALSE(stage.Shows(far + Vec3(0, 2, 4), Green));
    EXPECT_TRUE(stage.Shows(far + Vec3(0, -2, 4), Blue));
    EXPECT_TRUE(right.IsVisible());
    EXPECT_FALSE(upper.IsVisible());
}

TEST(Drawing, EveryPrimitiveShowsItsSunnyOutsideAtEveryQuality) {
    Stage stage;
    // The direction points towards the sun, here behind the camera. With no light from sky or
    // ground, a face turned inside out or with a reversed normal would be black.
    stage.Service<Atmosphere>() = {.SunDirection = -Forward, .SunLight = Vec3(1), .SkyLight = {}, .GroundLight = {}};
    auto& renderer = stage.Place(Primitive::Cube, {0, 0, 2}, MakeMaterial(stage, LitShader, Red));
    for (int level = 0; level < std::ssize(Quality::LevelNames()); ++level) {
        stage.Service<Quality>().SetLevel(level);
        // Comes after SetLevel, so shadows stay off whatever the level brings.
        stage.Service<Quality>().Options.Shadows = ShadowQuality::Disabled;
        for (const auto shape : base::EnumValues<Primitive>()) {
            renderer.Shape = PrimitiveMesh(stage, shape);
            EXPECT_TRUE(stage.Shows({0, 0, 2}, Red)) << base::EnumName(shape) << " at level " << level;
        }
    }
}

TEST(Drawing, TexturesStandUprightAndCutOutWhatIsClear) {
    Stage stage;
    // Rows run from the top: red and green above, clear and white below.
    const Image picture{{2, 2}, {ToPixel(Red), ToPixel(Green), ToPixel(Transparent), ToPixel(White)}};
    const auto material = stage.Unlit(White);
    material->BaseTexture = std::make_shared<Texture>("Corners", DecodePng(EncodePng(picture)), gl::Sampling{false});
    material->AlphaCutoff = 0.5f;
    stage.Place(Primitive::Quad, {0, 0, 1}, material);
    stage.Place(Primitive::Quad, {0, 0, 2}, stage.Unlit(Blue), Vec3(4));

    EXPECT_TRUE(stage.Shows({-0.25f, 0.25f, 1}, Red));
    EXPECT_TRUE(stage.Shows({0.25f, 0.25f, 1}, Green));
    // The clear corner falls below the cutoff, so the blue quad behind shows through.
    EXPECT_TRUE(stage.Shows({-0.25f, -0.25f, 1}, Blue));
}

TEST(Drawing, TransparentSurfacesBlendFromBackToFrontUnlessOrdered) {
    Stage stage;
    stage.Place(Primitive::Quad, {0, 0, 1}, stage.Unlit({1, 0, 0, 0.5f}));
    auto& middle = stage.Place(Primitive::Quad, {0, 0, 2}, stage.Unlit({0, 1, 0, 0.5f}));
    stage.Place(Primitive::Quad, {0, 0, 3}, stage.Unlit(Blue));
    // Back to front, blue under half green gives (0, 0.5, 0.5), and half red over that (0.5, 0.25,
    // 0.25).
    EXPECT_TRUE(stage.Shows(Forward, {0.5f, 0.25f, 0.25f, 1}));

    // Now green comes last although it is further away: half red over blue gives (0.5, 0, 0.5),
    // then half green (0.25, 0.5, 0.25).
    middle.SortingOrder = 10;
    EXPECT_TRUE(stage.Shows(Forward, {0.25f, 0.5f, 0.25f, 1}));
}

TEST(Drawing, EachSkinnedRendererFollowsItsOwnJoints) {
    Stage stage;
    auto data = BuildPrimitive(Primitive::Cube);
    // Binds the vertices wholly to joint 1. Joint 0 gets the identity below, so a mix-up of joints
    // would show a cube in the middle.
    data.Joints.assign(data.Positions.size(), {1, 0, 0, 0});
    data.Weights.assign(data.Positions.size(), {1, 0, 0, 0});
    const auto mesh = std::make_shared<Mesh>("Skinned", data);
    const auto material = stage.Unlit(Red);
    for (const float side : {-2.0f, 2.0f}) {
        auto& renderer = stage.Create().Add<SkinnedRenderer>(mesh, material);
        renderer.Object().SetPosition({0, 0, 5});
        // Both renderers share mesh, material and position; their joints alone set them apart.
        renderer.JointMatrices = {Mat4(1), ComposeMatrix(Right * side, NoRotation, Vec3(1))};
    }
    EXPECT_TRUE(stage.Shows({-2, 0, 5}, Red));
    EXPECT_TRUE(stage.Shows({2, 0, 5}, Red));
    EXPECT_FALSE(stage.Shows({0, 0, 5}, Red));
}

TEST(Drawing, ALodGroupShowsOneLevelBySizeOnScreen) {
    Stage stage;
    auto& options = stage.Service<Quality>().Options;
    // A neutral bias, so the thresholds below apply as written.
    options.LodBias = 1;
    auto& fine = stage.Place(Primitive::Cube, Vec3(0), stage.Unlit(Red));
    auto& coarse = stage.Place(Primitive::Cube, Vec3(0), stage.Unlit(Green));
    stage.Create().Add<LodGroup>().SetLevels({{0.2f, {fine}}, {0.1f, {coarse}}});
    const auto shownFrom = [&](float distance) {
        stage.Look(-Forward * distance, Vec3(0));
        return stage.Shows(Vec3(0), Red) ? "fine" : stage.Shows(Vec3(0), Green) ? "coarse" : "none";
    };

    // A cube of 1 m fills 1 / (2 * distance) of the picture's height: 0.208 at 2.4 m, 0.192 at 2.6
    // m and 0.098 at 5.1 m, against thresholds of 0.2 and 0.1.
    EXPECT_STREQ(shownFrom(2.4f), "fine");
    EXPECT_STREQ(shownFrom(2.6f), "coarse");
    EXPECT_STREQ(shownFrom(5.1f), "none");
    // Level 0 is now barred, so the coarse cube stands in even close up.
    options.MaximumLodLevel = 1;
    EXPECT_STREQ(shownFrom(2.4f), "coarse");
}

TEST(Drawing, AnUnseenCasterDarkensTheGroundInEveryCascade) {
    Stage stage({128, 128});
    stage.Service<Atmosphere>().SunDirection = {1, 1, 0};
    stage.Look({0, 6, 0}, {0, 0, 10});
    // Centred 1 m down and 2 m high, so the ground's surface is at 0.
    stage.Place(Primitive::Cube, Down, MakeMaterial(stage, LitShader, {0.5f, 0.5f, 0.5f, 1}), {200, 2, 200});
    auto& caster = stage.Place(Primitive::Cube, Vec3(0), nullptr, {6, 1, 6});
    const std::pair<int, float> cases[] = {{Quality::Low, 8}, {Quality::High, 8}, {Quality::High, 32}};
    for (const auto& [level, distance] : cases) {
        stage.Service<Quality>().SetLevel(level);
        // The sun stands at 45 degrees towards +x, so a caster at x = 10 and a height of 10 throws
        // its shadow on x = 0, the point that is measured.
        caster.Object().SetPosition({10, 10, distance});
        caster.Shadows = ShadowCasting::Off;
        // The same scene without the shadow is the reference, which leaves the exact lighting of a
        // level out of the test.
        const int sunny = stage.PixelAt(Forward * distance).r;
        caster.Shadows = ShadowCasting::ShadowsOnly;
        EXPECT_LT(stage.PixelAt(Forward * distance).r, sunny - 40) << level << " at " << distance;
    }
}

TEST(Drawing, FogMeltsAnObjectIntoTheSkyBeforeItIsDropped) {
    Stage stage;
    stage.Service<Atmosphere>().FogDistance = 500;
    const Vec3 point(0, 10, 495);
    // Measured before the wall exists.
    const auto sky = ToColor(stage.PixelAt(point));
    const auto& wall = stage.Place(Primitive::Quad, point, stage.Unlit(Black), Vec3(30));
    EXPECT_TRUE(stage.Shows(point, sky));
    // The wall must match the sky because of fog, not because it was left out of the frame.
    EXPECT_TRUE(wall.IsVisible());
    // Shows that the sky is not black itself, in which case the black wall would match it without
    // fog.
    EXPECT_GT(sky.b, 0.7f);
}

TEST(Drawing, ShadersSeeGlobalsUnderTheirMaterialAndABrokenOneSparesTheRest) {
    Stage stage;
    auto shader = *stage.Unlit(White)->Program;
    // Replaces exactly the 15 characters searched for with a name that is not declared yet.
    shader.Source.replace(shader.Source.find("= VertexColor()"), 15, "= paint");
    // Copied before the declaration is inserted, so this shader alone fails to compile.
    const auto broken = std::make_shared<Shader>(shader);
    shader.Source.insert(0, "uniform vec4 paint;\n");
    const Material plain{.Program = std::make_shared<Shader>(shader)};
    auto own = plain;
    // The material's own value has to win over the global red set below.
    own.Properties.Vectors["paint"] = Green;
    stage.Service<GlobalShaderProperties>().Vectors["paint"] = Red;
    stage.Place(Primitive::Quad, {-1, 0, 2}, std::make_shared<Material>(plain));
    stage.Place(Primitive::Quad, {1, 0, 2}, std::make_shared<Material>(own));
    stage.Place(Primitive::Quad, {0, 0, 2}, std::make_shared<Material>(Material{.Program = broken}));

    EXPECT_TRUE(stage.Shows({-1, 0, 2}, Red));
    EXPECT_TRUE(stage.Shows({1, 0, 2}, Green));
    EXPECT_TRUE(stage.Log.Contains("The shader 'Unlit' does not compile"));
}

TEST(Drawing, GlObjectsGoWithTheirOwners) {
    Stage stage;
    stage.Place(Primitive::Cube, Vec3(0), nullptr);  // So that the shaders exist already.
    stage.StepFrame();
    const auto& objects = stage.FindService<Graphics>()->Objects();
    // Counted after a first frame, so what the engine creates once for itself is not charged to
    // the new mesh.
    const auto before = objects.LiveCount();
    auto& object = stage.Create();
    object.Add<MeshRenderer>(std::make_shared<Mesh>("Own", BuildPrimitive(Primitive::Cube)));
    stage.StepFrame();
    const auto drawn = objects.LiveCount();
    object.Destroy();
    stage.StepFrames(2);
    EXPECT_GT(drawn, before);
    EXPECT_EQ(objects.LiveCount(), before);
}

TEST(Camera, ViewportRaysAgreeWithThePictureAndTheFrustum) {
    Stage stage({96, 48});
    stage.Look({5, 2, 1}, {9, 0, -3});
    const auto ray = stage.View.ViewportRay({0.75f, 0.25f});
    stage.Place(Primitive::Sphere, ray.At(8), stage.Unlit(Red));
    // The viewport's y counts upwards and pixel rows downwards: 0.75 * 96 = 72 and (1 - 0.25) * 48
    // = 36.
    EXPECT_EQ(tests::CaptureFrame(stage).At(72, 36), ToPixel(Red));

    const auto frustum = stage.View.ViewFrustum();
    const auto boxAt = [](Vec3 center) { return Bounds{center - 0.1f, center + 0.1f}; };
    // A box centred on the corner ray is half outside and still counts as intersecting.
    EXPECT_TRUE(frustum.Intersects(boxAt(stage.View.ViewportRay({1, 1}).At(20))));
    EXPECT_FALSE(frustum.Intersects(boxAt(stage.View.ViewportRay({1.1f, 0.5f}).At(20))));
    // Lies on the same line but behind the camera.
    EXPECT_FALSE(frustum.Intersects(boxAt(ray.At(-8))));

    EXPECT_EQ(Camera::Main(stage), nullptr);
    stage.View.Object().SetTag(std::string(MainCameraTag));
    EXPECT_EQ(Camera::Main(stage), &stage.View);
}

TEST(RenderAssets, DamagedOnesAreRefused) {
    auto file = EncodePng(Image::Filled({16, 16}, Red));
    // The weight of red in the grey value; index 255 is the last of 16 * 16 pixels.
    EXPECT_NEAR(DecodeGreyPng(file).Values.at(255), 0.299f, 1e-6f);
    file.resize(file.size() / 2);
    EXPECT_THROW(DecodePng(file), base::InvalidData);
    EXPECT_THROW(DecodePng({}), base::InvalidData);

    // In turn: an index of 2 with just two positions, one normal for two positions, and a joint
    // one past the last allowed index.
    const MeshData faulty[] = {
        {.Positions = {Up, Down}, .Indices = {0, 1, 2}},
        {.Positions = {Up, Down}, .Normals = {Up}},
        {.Positions = {Up}, .Joints = {{MaxJoints, 0, 0, 0}}, .Weights = {Vec4(1)}},
    };
    for (const auto& data : faulty)
        EXPECT_THROW(Mesh("Faulty", data), base::InvalidData);
}

}  // namespace
}  // namespace quarne::engine
