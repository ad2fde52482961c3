/*
 * Checks that static objects of the native map appear around the player as scene objects, a
 * limited number per frame, and vanish when he moves on. The presenter works with background
 * tasks, so tests configure it, let it settle and then look at the views under its container.
 */
#include "world/native_static_world_presenter.hpp"

#include "engine/physics/collider.hpp"
#include "world/world_fixture.hpp"

#include <gmock/gmock.h>

namespace quarne::world {
namespace {

class StaticWorld : public testing::Test, public tests::WorldFixture {
protected:
    void Settle() {
        // Waits for the tasks before each frame, so that their results do not depend on the
        // machine's speed.
        for (int frame = 0; frame < 40; ++frame) {
            Tasks().WaitUntilIdle();
            StepFrame();
        }
    }

    // The container must exist by then, so configure first.
    const std::vector<engine::SceneObject*>& Views() {
        return Statics.Object().FindChild("NativeStaticWorld")->Children();
    }

    NativeStaticWorldPresenter& Statics = Loader.Object().Add<NativeStaticWorldPresenter>();
};

TEST_F(StaticWorld, FollowsThePlayerOverAMapThatIsMountedLater) {
    auto map = tests::TinyMap();
    // An unknown definition twice, and one whose low bits are a pine's.
    for (const std::uint32_t definition : {2999u, 2999u, 0x8000'0000u + 2001})
        map.Objects.push_back({definition, 380'000, 380'000});
    tests::InstallMap(*this, "world-1", map);
    Statics.Configure(Player);
    Settle();
    EXPECT_EQ(Statics.ActiveViewCount(), 0);

    // Asking for the ground is what mounts the map, and views appear only after that.
    const auto pine = GroundAt(390, 384);
    Settle();
    ASSERT_EQ(Views().size(), 2);
    EXPECT_LT(glm::distance(Views()[0]->Position(), pine), 0.002f);
    EXPECT_THAT(Views()[0]->Name(), testing::StartsWith("World_42949672"));
    // Three unknown objects but two definitions: each is logged once.
    EXPECT_EQ(Log.Count("native-only"), 2);

    Player.SetPosition({890, 0, 890});
    Settle();
    ASSERT_EQ(Views().size(), 1);
    EXPECT_EQ(Views()[0]->Position().x, 900);
}

TEST_F(StaticWorld, ConfiguringAgainLeavesNothingBehind) {
    tests::InstallMap(*this);
    // The height is not needed; the call mounts the map.
    GroundAt(0, 0);
    Statics.Configure(Player);
    Settle();
    ASSERT_EQ(Statics.ActiveViewCount(), 2);

    Statics.Configure(Player);  // Its update is still under way when the next one is asked for.
    Player.SetPosition({890, 0, 890});
    Statics.Configure(Player);
    Settle();
    EXPECT_EQ(Views().size(), 1);

    Statics.Remove();
    // Removal takes effect with the next frame and leaves the empty container behind.
    StepFrame();
    EXPECT_THAT(Loader.Object().FindChild("NativeStaticWorld")->Children(), testing::IsEmpty());
}

TEST_F(StaticWorld, TheSampleMapArrivesOverSeveralFramesAndHasNoColliders) {
    tests::InstallSampleMap(*this);
    Player.SetPosition(GroundAt(tests::SampleSpawnX, tests::SampleSpawnZ));
    Statics.Configure(Player);
    ASSERT_TRUE(StepUntil([&] { return Statics.ActiveViewCount() > 0; }));
    // Stepping stops at the first frame with views, which must have used up its whole allowance.
    EXPECT_EQ(Statics.ActiveViewCount(), NativeStaticWorldPresenter::MaxEventsPerFrame);

    Settle();
    EXPECT_GT(Statics.ActiveViewCount(), 200);
    EXPECT_FALSE(Log.Contains("native-only"));
    EXPECT_THAT(GetScene().FindAll<engine::Collider>(), testing::IsEmpty());
}

}  // namespace
}  // namespace quarne::world
