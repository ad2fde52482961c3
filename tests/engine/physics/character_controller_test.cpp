/*
 * Drives a character through small worlds of boxes and terrain, then checks where its feet end,
 * what its moves report touching and whether it is grounded. Place puts the character somewhere
 * and settles it with one downward move; Walk repeats a move of fixed length that adds the same
 * downward push to the wanted velocity. The feet are the object's position, so expected heights
 * are those of the surfaces themselves. Beside a wall the feet stop 0.3 m short of its face.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/physics/physics_fixture.hpp"

namespace quarne::engine {
namespace {

constexpr float Frame = 1.0f / 60;
// A fall of 2 m/s, about 0.033 m in a frame.
constexpr Vec3 Weight = Down * 2.0f * Frame;

class CharacterTest : public PhysicsTest {
protected:
    void Place(Vec3 feet) {
        character.Object().SetPosition(feet);
        character.Move(Weight);
    }

    void Walk(Vec3 velocity, float seconds) {
        // Starting half a frame in keeps rounding from adding or losing a move: 1 s gives 60 of
        // them.
        for (float time = Frame / 2; time < seconds; time += Frame)
            character.Move(velocity * Frame + Weight);
    }

    Vec3 Feet() const { return character.Object().Position(); }
    void AddFloor() { AddBox({0, -0.5f, 0}, {100, 1, 100}); }

    // The base class has built the engine by the time this initialiser runs.
    CharacterController& character = engine.Create("Character").Add<CharacterController>();
};

TEST_F(CharacterTest, CrossesHillsAndTileBordersOnTheGroundWithoutLosingDistance) {
    const Vec3 origin(8192, 0, 8192);
    const auto& west = *AddTerrain(Hills, origin).Heights();
    // Samples the same hills 64 m further on, so both tiles have equal heights along their shared
    // border.
    const auto& east = *AddTerrain([](float x, float z) { return Hills(x + 64, z); }, origin + Right * 64.0f).Heights();
    for (const int framesPerSecond : {30, 144}) {
        Place(origin + Vec3(30, Hills(30, 5), 5));
        // The step is level, without Weight, so the controller itself must keep to the ground when
        // the hills fall away.
        const Vec3 step = Vec3(5.2f, 0, 3) / static_cast<float>(framesPerSecond);
        for (int frame = 0; frame < 12 * framesPerSecond; ++frame) {
            ASSERT_EQ(character.Move(step), Touches{.Below = true}) << frame;
            const Vec3 feet = Feet() - origin;
            const float ground =
                feet.x < 64 ? west.Interpolate({feet.x, feet.z}) : east.Interpolate({feet.x - 64, feet.z});
            ASSERT_NEAR(feet.y, ground, 0.01f) << frame;
        }
        // 12 s at 5.2 m/s lead from 30 to 92.4, across the border at 64. Floats near 8192 lie
        // about 0.001 apart, hence the tolerance.
        EXPECT_NEAR(Feet().x - origin.x, 30 + 12 * 5.2f, 0.002f);
        EXPECT_NEAR(Feet().z - origin.z, 5 + 12 * 3, 0.002f);
    }
}

TEST_F(CharacterTest, StandsPerfectlyStillOnSlopes) {
    AddTerrain([](float x, float z) { return 0.8f * x + 0.3f * z; });
    AddBox({-20, 0, 0}, {10, 1, 10}, EulerRotation({35, 20, 0}));
    for (const auto& start : {Vec3(10.3f, 12, 10), Vec3(-20, 1.5f, 0)}) {
        Place(start);
        Walk({}, 1);
        const Vec3 rest = Feet();
        Walk({}, 5);
        // Compared exactly, so even the slightest creep during the 300 moves fails.
        EXPECT_EQ(Feet(), rest);
        EXPECT_TRUE(character.IsGrounded());
    }
}

TEST_F(CharacterTest, ClimbsOnlyStepsAndSlopesWithinItsLimits) {
    AddFloor();
    // Each obstacle begins 2 m ahead.
    const auto expectClimb = [&](std::string_view name, Collider& obstacle, bool climbs) {
        // 5 / speed seconds cover 5 m at either speed: a climber passes 4.5, a blocked character
        // stays short of 2.
        for (const float speed : {0.7f, 6.0f}) {
            Place({0.3f, 0, 0});
            Walk(Forward * speed, 5 / speed);
            EXPECT_EQ(Feet().z > 4.5f, climbs) << name << " at " << speed << ": " << Feet().z;
            EXPECT_EQ(Feet().y > 0.05f, climbs) << name << " at " << speed << ": " << Feet().y;
            EXPECT_TRUE(character.IsGrounded()) << name << " at " << speed;
        }
        // The next obstacle takes the same place, so this one has to go first.
        obstacle.Remove();
    };
    for (const float height : {0.1f, 0.29f, 0.34f, 2.0f})
        expectClimb("step", AddBox({0, height / 2, 12}, {9, height, 20}), height < character.StepOffset);
    for (const float degrees : {45.0f, 55.0f}) {
        // The tile starts at -32, so local z = 34 is world z = 2.
        const auto rise = [&](float, float z) { return std::max(0.0f, z - 34) * std::tan(degrees * DegreesToRadians); };
        const bool gentle = degrees < character.SlopeLimit;
        expectClimb("hill", AddTerrain(rise, {-32, 0, -32}), gentle);
        // The plank turns about its middle at z = 2: the far half rises out of the floor, the near
        // half lies beneath it.
        expectClimb("ramp", AddBox({0, 0, 2}, {9, 0.02f, 40}, EulerRotation({-degrees, 0, 0})), gentle);
    }
}

TEST_F(CharacterTest, SlidesDownWhatIsTooSteepToStandOn) {
    AddFloor();
    AddBox({}, {9, 0.02f, 40}, EulerRotation({-60, 0, 0}));
    // At z = 1 the plank's surface is about 1.75 m high, so the character starts just above it.
    Place({0, 2.2f, 1});
    EXPECT_FALSE(character.IsGrounded());
    Walk({}, 3);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(CharacterTest, SlidesAlongAWallReportsItAndRestsInACorner) {
    AddFloor();
    auto& wall = AddBox({0, 1, 2.5f}, {40, 2, 1});
    AddBox({10.5f, 1, 0}, {1, 2, 40});
    std::optional<ControllerHit> reported;
    const auto listening = character.Hit.Subscribe([&](const ControllerHit& hit) {
        if (hit.HitCollider == &wall)
            reported = hit;
    });
    Place({});
    Walk({3, 0, 3}, 2);
    EXPECT_LT(glm::distance(Feet(), Vec3(6, 0, 1.7f)), 0.002f);
    ASSERT_TRUE(reported);
    EXPECT_NEAR(reported->Normal.z, -1, 1e-4);
    // The direction is expected to be level: with the downward push in it, it would be about 25
    // degrees off.
    EXPECT_NEAR(AngleBetween(reported->MoveDirection, {1, 0, 1}), 0, 0.1f);

    Walk({3, 0, 3}, 3);
    // Unhindered, x would reach 15; the corner box's face at 10 holds it at 9.7.
    EXPECT_LT(glm::distance(Feet(), Vec3(9.7f, 0, 1.7f)), 0.002f);
}

TEST_F(CharacterTest, LeavesTheGroundForAJumpOrALedgeAndNeverTunnels) {
    AddTerrain([](float, float) { return 0.0f; }, {-32, -5, -32});
    AddBox({0, -0.05f, 0}, {4, 0.1f, 4});
    AddBox({0, 3.05f, 0}, {4, 0.1f, 4});
    Place({});
    EXPECT_EQ(character.Move({0.01f, 0.002f, 0}), Touches{});
    // The ceiling's underside is at 3, so a head 1.8 m above the feet stops them at 1.2. The
    // plates are 0.1 m thick and would be skipped if only the end of the move were tested.
    EXPECT_EQ(character.Move(Up * 50.0f), Touches{.Above = true});
    EXPECT_NEAR(Feet().y, 1.2f, 1e-3);
    EXPECT_EQ(character.Move(Down * 50.0f), Touches{.Below = true});

    // Ends at about x = 3, past the platform's edge at 2; a level move must not pull the character
    // down to the terrain 5 m below.
    EXPECT_EQ(character.Move(Right * 3.0f), Touches{});
    EXPECT_NEAR(Feet().y, 0, 1e-3);
    character.Move(Down * 500.0f);
    EXPECT_NEAR(Feet().y, -5, 1e-3);
}

TEST_F(CharacterTest, FreesItselfWhenPlacedInsideSomething) {
    const auto& heights = *AddTerrain(Hills).Heights();
    for (const float depth : {0.001f, 0.02f, 0.9f}) {
        const float ground = heights.Interpolate({20.4f, 20.2f});
        Place({20.4f, ground - depth, 20.2f});
        EXPECT_NEAR(Feet().y, ground, 0.005f);
        EXPECT_TRUE(character.IsGrounded());
    }
    AddBox({-10, 0, 0}, {2, 9, 9});
    Place({-9.2f, 0, 0});
    // The box's nearest face is at -9, and 0.3 m beyond it is -8.7.
    EXPECT_NEAR(Feet().x, -8.7f, 0.01f);
}

}  // namespace
}  // namespace quarne::engine
