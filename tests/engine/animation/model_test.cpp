/*
 * Sends models through the GLB writer and back through the asset loader, then checks geometry,
 * animation and refusal of damaged files. Each test builds shapes with the baking code, encodes
 * them to bytes and loads them by way of the fixture, which reuses one file name. Expected
 * positions are worked out by hand from the authored shapes.
 */
#include "engine/animation/model.hpp"

#include "bake/common/glb_writer.hpp"
#include "engine/assets/assets.hpp"
#include "support/error_of.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

using testing::HasSubstr;

// The arm reaches from x = 1 to x = 3 at height 1, and its vertices follow joint 1, the shoulder
// at (1, 1, 0). The clip shifts the body by 0.5 and turns the shoulder by 90 degrees, which
// carries the fingertip from (3, 1, 0) to (1.5, 3, 0).
bake::Model WavingArm() {
    bake::MeshBuilder arm;
    arm.Skin = {1};
    arm.AddBox({2, 1, 0}, {2, 0.2f, 0.2f});
    const bake::Pose rest(2);
    const bake::Pose raised{{.Offset = {0.5f, 0, 0}}, {.Rotation = AxisRotation(90, Forward)}};
    return {{{"Arm", arm}}, {{"Body"}, {"Shoulder", 0, {1, 1, 0}}}, {{"Raise", 1, {rest, raised}}}};
}

class ModelTest : public testing::Test {
protected:
    template <class T>
    Asset<T> Load(const base::Bytes& file) {
        base::WriteAtomically(folder / "thing.glb", file);
        // The name stays the same, so an earlier asset has to go before the new bytes are read.
        assets.SweepUnreferenced();
        return assets.Load<T>("thing");
    }

    // Declared before the engine, which takes its path, and so also removed after it.
    tests::TemporaryFolder folder;
    tests::TestEngine engine{{.AssetFolder = folder.Path()}};
    Assets& assets = engine.Service<Assets>();
};

TEST_F(ModelTest, BakedShapesKeepTheirPlaceAndColourAndFaceOutwards) {
    const Vec3 center(3, 1, -2);
    bake::MeshBuilder box;
    box.Color = {0.2f, 0.5f, 0.8f};
    auto round = box;
    box.AddBox(center, {1, 2, 3});
    round.AddCylinder(center - Right, center + Right, 1, 0, 6);
    // Mirrors what is added from here on; the cylinder keeps its place. The ellipsoid's negated x
    // cancels the mirroring, so it lands on the common centre, but its triangles would face
    // inwards if their winding were not turned.
    round.Transform[0][0] = -1;
    round.AddEllipsoid(center * Vec3(-1, 1, 1), {1, 0.5f, 1}, 8, 4);

    const auto mesh = Load<Mesh>(bake::EncodeGlb({{{"Box", box}, {"Round", round}}}));
    const auto& data = mesh->Data();
    EXPECT_EQ(data.Indices.size(), box.Indices().size() + round.Indices().size());
    EXPECT_EQ(mesh->LocalBounds().Center(), center);
    EXPECT_LT(glm::distance(data.Colors.back(), Color(0.2f, 0.5f, 0.8f, 1)), 1e-3);
    // The shapes are convex and share one centre, so a triangle faces outwards when its normal
    // points away from that centre.
    for (std::size_t first = 0; first < data.Indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return data.Positions[data.Indices[first + offset]]; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(glm::dot(facing, corner(0) - center), 0) << first;
        EXPECT_GT(glm::dot(facing, data.Normals[data.Indices[first]]), 0) << first;
    }
}

TEST_F(ModelTest, AClipMovesVerticesAsItWasAuthored) {
    const auto model = Load<Model>(bake::EncodeGlb(WavingArm()));
    const auto fingertipAt = [&](float progress) {
        PoseMixer mixer;
        mixer.Begin(model->Rig);
        mixer.Add(model->Clips.at(0), progress, 1);
        std::vector<Mat4> placed;
        std::vector<Mat4> palette;
        model->Rig.Place(mixer.Finish(), placed);
        model->Rig.Bind(placed, palette);
        return Vec3(palette.at(model->Parts.at(0)->Data().Joints.at(0).x) * Vec4(3, 1, 0, 1));
    };
    EXPECT_LT(glm::distance(fingertipAt(0), Vec3(3, 1, 0)), 1e-3);
    // Halfway, the shift is 0.25 and the angle 45 degrees, so the arm of length 2 adds the root of
    // 2 in x and y. Blending the end positions instead would give (2.25, 2, 0).
    EXPECT_LT(glm::distance(fingertipAt(0.5f), Vec3(1.25f + std::sqrt(2.0f), 1 + std::sqrt(2.0f), 0)), 1e-3);
    EXPECT_LT(glm::distance(fingertipAt(1), Vec3(1.5f, 3, 0)), 1e-3);
}

TEST_F(ModelTest, DamagedFilesAreRefusedByName) {
    struct Damage {
        std::string_view Original;
        std::string_view Replacement;
        std::string_view Reason;
    };
    // Each replacement is as long as its original, hence the blanks in the last one: the edit is
    // made in place, and other lengths would disturb the file's layout before the intended fault
    // is met. The box has 24 vertices and 36 indices, and 35 is no multiple of three.
    const Damage cases[] = {
        {"glTF", "JUNK", "no binary glTF file"},
        {R"("children":[1])", R"("children":[0])", "no tree"},
        {R"("mesh":0)", R"("mesh":7)", "does not hold"},
        {R"("count":24)", R"("count":99)", "beyond its data"},
        {R"("count":36)", R"("count":35)", "lacks a corner"},
        {R"("joints":[0,1])", R"("joints":[0  ])", "joint that its skin lacks"},
    };
    const auto intact = bake::EncodeGlb(WavingArm());
    for (const auto& [original, replacement, reason] : cases) {
        auto file = intact;
        const auto place = base::AsText(file).find(original);
        ASSERT_NE(place, std::string_view::npos) << original;
        std::ranges::copy(replacement, &file[place]);
        EXPECT_THAT(tests::ErrorOf([&] { Load<Model>(file); }), AllOf(HasSubstr("thing.glb"), HasSubstr(reason)));
    }
    // Loading this as a Mesh shows that the other asset type names the file in its error too.
    const base::Bytes cut(intact.begin(), intact.end() - 4);
    EXPECT_THAT(tests::ErrorOf([&] { Load<Mesh>(cut); }), HasSubstr("thing.glb"));
}

}  // namespace
}  // namespace quarne::engine
