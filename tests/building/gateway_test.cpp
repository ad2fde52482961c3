/*
 * Exercises the gateway that builds locally, without a server: what it refuses, the object it
 * creates under a given root, and how it removes one by its id.
 */
#include "building/catalog/build_object_definition.hpp"
#include "building/placement/local_build_placement_gateway.hpp"
#include "building/placement/local_placed_object.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::building {
namespace {

class LocalGateway : public testing::Test {
protected:
    // The order matters: the root is created in the engine, and the gateway refers to the root.
    tests::TestEngine game;
    engine::SceneObject& root = game.Create("Placed");
    LocalBuildPlacementGateway gateway{root};
    BuildObjectDefinition crate{.ModelKey = "crate", .PreviewBounds{1, 2, 3}};
};

TEST_F(LocalGateway, RefusesAMissingObjectAndAScaleBeyondTheLimits) {
    EXPECT_EQ(gateway.Place({}), (BuildCommitResult{false, "", "Объект не выбран"}));
    // The values lie just outside the limits, while 0.5 and 3 themselves are accepted below.
    for (const float scale : {0.49f, 3.01f})
        EXPECT_EQ(gateway.Place({.Definition = &crate, .Scale = scale}).Message, "Недопустимый масштаб");
    EXPECT_TRUE(root.Children().empty());

    for (const float scale : {0.5f, 3.0f})
        EXPECT_TRUE(gateway.Place({.Definition = &crate, .Scale = scale}).Success);
}

TEST_F(LocalGateway, RemovesExactlyTheNamedObjectOnceEvenWhenItIsHidden) {
    const auto kept = gateway.Place({.Definition = &crate, .Position{4, 5, 6}, .Scale = 2}).ObjectId;
    const auto hidden = gateway.Place({.Definition = &crate}).ObjectId;
    EXPECT_THAT(kept, testing::MatchesRegex("[0-9a-f]{32}"));
    // The object placed last is the last child. Hiding it shows that removal does not search
    // active objects only.
    root.Children().back()->SetActive(false);

    EXPECT_EQ(gateway.Remove(hidden, false), (BuildCommitResult{true, hidden, "Объект удалён"}));
    // The second removal fails but still returns the id it was asked for.
    EXPECT_EQ(gateway.Remove(hidden, false), (BuildCommitResult{false, hidden, "Объект не найден"}));

    ASSERT_EQ(root.Children().size(), 1u);
    const auto& cube = *root.Children().front();
    EXPECT_EQ(cube.Name(), "Placed_crate_" + kept.substr(0, 8));
    EXPECT_EQ(cube.Position(), engine::Vec3(4, 5, 6));
    // The preview bounds 1, 2, 3 times the scale 2 give 2, 4, 6, and the name carries the first
    // eight characters of the id.
    EXPECT_EQ(cube.Scale(), engine::Vec3(2, 4, 6));
}

}  // namespace
}  // namespace quarne::building
