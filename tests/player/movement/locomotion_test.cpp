/*
 * Checks the arithmetic and the motion behind the local player's movement. The quantization test
 * pins down how stick, yaw and lengths are rounded for the server. The Locomotion tests let a
 * PlayerLocomotion walk, jump and push on a flat floor, driven by key events and game frames, and
 * the last test calls FallbackMotor::Step directly with chosen states.
 */
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/input_fixture.hpp"
#include "player/movement/character_rigidbody_push.hpp"
#include "player/movement/player_locomotion.hpp"
#include "player/movement/quantization.hpp"
#include "world/player_spawn_gate.hpp"

#include <gtest/gtest.h>

namespace quarne::player {
namespace {

using namespace engine;

TEST(Quantization, RoundsAsTheServerExpects) {
    // Full scale is 127, with forward first: 0.4 gives 50.8 and so 51, and (3, 4) is cut to (0.6,
    // 0.8) beforehand. The last stick lies on halves: 1.5 becomes 2 and 0.5 becomes 0, so a half
    // goes to the even number.
    const std::pair<Vec2, CommandAxes> sticks[] = {
        {{0.3f, 0.4f}, {51, 38}}, {{3, 4}, {102, 76}}, {{0, -1}, {-127, 0}}, {{0.5f / 127, 1.5f / 127}, {2, 0}}};
    for (const auto& [stick, axes] : sticks)
        EXPECT_EQ(QuantizeStick(stick), axes) << VectorText(stick);

    // Wrapped to half a turn either way: 270 degrees becomes -90, and 180 takes the negative end.
    const std::pair<float, int> yaws[] = {{0, 0}, {45, 785}, {270, -1571}, {180, -3142}};
    for (const auto& [degrees, milliradians] : yaws)
        EXPECT_EQ(QuantizeYaw(degrees), milliradians);

    // Both values are exact in binary and end on half a millimetre: -62.5 goes to -62 and 187.5 to
    // 188.
    EXPECT_EQ(ToMillimeters(-0.0625f), -62);
    EXPECT_EQ(ToMillimeters(0.1875f), 188);
}

struct Locomotion : testing::Test, tests::InputScene {
    Locomotion() {
        // One metre thick and centred at -0.5, so the top lies at height 0.
        auto& floor = Game.Create("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>().SetSize({100, 1, 100});
    }

    PlayerLocomotion& Motor = Player.Add<PlayerLocomotion>();
};

TEST_F(Locomotion, RunsWhereThePlayerFacesAtTheKernelsSpeed) {
    // Facing +X, so W has to move the player along X and leave Z alone.
    Player.SetRotation(YawRotation(90));
    Send(Game, {KeyEvent{Key::W}, KeyEvent{Key::LeftShift}});
    Game.StepFrames(49, 0.02);

    EXPECT_NEAR(Player.Position().x, 5.08f, 0.02f);  // A second at 6 m/s, less the run-up.
    EXPECT_NEAR(Player.Position().z, 0, 0.01f);
    const auto motion = Motor.ReadMotionSnapshot();
    EXPECT_NEAR(motion.NormalizedSpeed, 1, 0.001f);
    EXPECT_TRUE(motion.Grounded && motion.Sprinting);
}

TEST_F(Locomotion, AHeldKeyJumpsOnceToFullHeight) {
    Hold(Game, Key::Space);
    float highest = 0;
    // Long enough to land with Space still down; a repeated jump would leave the player in the air
    // at the end.
    for (int frame = 0; frame < 70; ++frame) {
        Game.StepFrame();
        highest = std::max(highest, Player.Position().y);
    }
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    EXPECT_NEAR(Player.Position().y, 0, 0.001f);
    EXPECT_EQ(Motor.State(), PlayerLocomotionState::Grounded);
}

TEST_F(Locomotion, AJumpPressedBehindTheClosedGateIsForgotten) {
    auto& gate = Player.Add<world::PlayerSpawnGate>();
    gate.Close("loading");
    Tap(Game, Key::Space);
    // The floor is there, but the motor reports no ground while the gate is closed.
    EXPECT_FALSE(Motor.ReadMotionSnapshot().Grounded);

    gate.Release();
    Game.StepFrames(5);
    EXPECT_NEAR(Player.Position().y, 0, 0.001f);
}

TEST_F(Locomotion, ShovesALooseBodyOnlyWhenAllowed) {
    auto& crate = Game.Create("Crate");
    crate.SetPosition({0, 0.6f, 1});
    crate.Add<BoxCollider>();
    auto& body = crate.Add<RigidBody>();
    // Keeps the crate from falling, so its place changes through a push alone.
    body.UseGravity = false;
    auto& push = Player.Add<CharacterRigidbodyPush>();
    push.PushLayers = LayerBit(crate.Layer());

    Hold(Game, Key::W);
    Game.StepFor(0.5);
    // Taken after half a second of walking at the crate with pushing still off.
    const float undisturbed = crate.Position().z;
    push.CanPush = true;
    Game.StepFor(0.5);
    EXPECT_NEAR(undisturbed, 1, 0.05f);
    EXPECT_GT(crate.Position().z, 1.3f);
}

TEST(FallbackMotor, ReachesItsSpeedsJumpsOnAHeldButtonAndCapsTheFall) {
    tests::TestEngine game;
    auto& input = game.Create().Add<PlayerInputState>();
    FallbackMotor motor;
    input.MoveInput({0, 0.5f});
    input.JumpInput(true);

    // Half a stick without AnalogMovement still counts as full: 2.5 m/s, along X at yaw 90. The
    // take-off speed of 6 loses 3 to gravity within the 0.2 s.
    const auto takeOff = motor.Step({.Grounded = true, .YawDegrees = 90, .Seconds = 0.2f}, input);
    EXPECT_NEAR(glm::distance(takeOff, Vec3(2.5f, 6 - 3, 0)), 0, 0.001f);

    // Now the half counts, giving 1.25 along Z. A full second of gravity would take -52 well past
    // -53, where the fall is capped.
    input.AnalogMovement = true;
    const auto fall = motor.Step({.Velocity = {0, -52, 0}, .Seconds = 1}, input);
    EXPECT_EQ(fall, Vec3(0, -53, 1.25f));
    EXPECT_FALSE(input.ReadFrame().Jump);
}

}  // namespace
}  // namespace quarne::player
