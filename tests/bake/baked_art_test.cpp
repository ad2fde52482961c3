/*
 * Checks baked art for faults that are hard to see or hear: zip bytes that change with the time
 * zone, surfaces and a wind loop that do not join end to start, and props whose far level is wrong
 * or costly. The zip test writes its own files, while the others load finished assets through a
 * test engine. The seam and loop tests have no fixed limit: they measure the join against ordinary
 * neighbours in the same asset.
 */
#include "bake/common/zip_writer.hpp"
#include "engine/assets/bundle.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/landscape/terrain_layer.hpp"
#include "engine/render/lod_group.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::bake {
namespace {

using engine::Vec3;

constexpr std::string_view PropNames[] = {"pine", "oak", "birch", "bush", "boulder", "rock", "house", "cottage"};

TEST(ZipWriter, GivesTheSameReadableBytesInEveryTimeZone) {
    const tests::TemporaryFolder folder;
    const FileSet files{{"a/text.json", base::Bytes(500, 'x')}, {"picture.png", {1, 2, 3}}};
    for (const auto* zone : {"EAST-9", "UTC0"}) {
        // The zone belongs to the whole process, so it is removed after the loop. EAST-9 is nine
        // hours ahead of UTC, so a local time stored in the archive would make the two files
        // differ.
        setenv("TZ", zone, 1);
        WriteZip(folder / zone, files);
    }
    unsetenv("TZ");
    EXPECT_EQ(base::ReadBytes(folder / "EAST-9"), base::ReadBytes(folder / "UTC0"));

    const engine::Bundle bundle("test", base::ReadBytes(folder / "UTC0"));
    for (const auto& [name, content] : files)
        EXPECT_EQ(bundle.Read(name), content);
}

/// How much a column, or a row, differs from the next one, which for the last is the first.
float StepAfter(const engine::Image& image, int line, bool column) {
    // Swapping the indices lets one loop serve columns and rows. Both directions use the width, so
    // the image must be square.
    const auto at = [&](int across, int along) {
        return Vec3(column ? image.At(across, along) : image.At(along, across));
    };
    float sum = 0;
    for (int along = 0; along < image.Size.x; ++along)
        sum += glm::distance(at(line, along), at((line + 1) % image.Size.x, along));
    return sum;
}

TEST(BakedGround, HasNoSeams) {
    tests::TestEngine engine;
    for (const std::string name : {"grass", "dirt", "rock", "sand", "road", "forest", "snow"}) {
        const auto layer = engine.Service<engine::Assets>().Require<engine::TerrainLayer>("Quarne/Surfaces/" + name);
        const auto& image = layer->Diffuse->Pixels();
        for (const bool column : {true, false}) {
            const int last = image.Size.x - 1;
            // The join may exceed the larger of the two steps next to it by less than a fifth:
            // beside steps of 10 and 8 it must stay below 12.
            const float beside = std::max(StepAfter(image, 0, column), StepAfter(image, last - 1, column));
            EXPECT_LT(StepAfter(image, last, column), 1.2f * beside) << name;
        }
    }
}

TEST(BakedWind, LoopsWithoutAClick) {
    tests::TestEngine engine;
    const auto wind =
        engine.Service<engine::Assets>().Require<engine::AudioClip>("Quarne/Audio/World/ambient_wind_loop");
    const auto& samples = wind->Samples;
    // The second difference, which is 0 on a straight run: 10, 12, 14 gives 0, but 10, 12, 9 gives
    // 5. The indices wrap, so the last two bends span the join.
    const auto bendAt = [&](std::size_t index) {
        return std::abs(samples[index] - 2 * samples[(index + 1) % samples.size()] +
                        samples[(index + 2) % samples.size()]);
    };
    int usualBend = 0;
    for (std::size_t index = 0; index < 500; ++index)
        usualBend = std::max(usualBend, bendAt(index));
    EXPECT_LE(std::max(bendAt(samples.size() - 2), bendAt(samples.size() - 1)), usualBend);
}

TEST(BakedProps, ReachIntoTheGroundAndKeepTheirSizeAtAMuchCheaperFarLevel) {
    tests::TestEngine engine;
    for (const auto name : PropNames) {
        const auto path = "Quarne/World/" + std::string(name);
        auto& prop = engine.Service<engine::Assets>().Require<engine::ObjectTemplate>(path)->Instantiate(engine);
        const auto& levels = prop.Get<engine::LodGroup>()->Levels();
        const auto& near = *levels.at(0).Renderers.at(0)->Shape;
        const auto& far = *levels.at(1).Renderers.at(0)->Shape;

        EXPECT_LT(near.LocalBounds().Min.y, -0.2f) << name;
        EXPECT_NEAR(far.LocalBounds().Max.y / near.LocalBounds().Max.y, 1, 0.2f) << name;
        // The far level needs less than a quarter of the indices: at most 999 for a near level of
        // 4000.
        EXPECT_LT(far.Data().Indices.size() * 4, near.Data().Indices.size()) << name;
    }
}

}  // namespace
}  // namespace quarne::bake
