/*
 * Checks that a closed gate keeps the player's controller, renderers and gravity off, that a
 * release restores the state from before the first closing, and which poses match the confirmed
 * ground point. Each test gets a new engine, player and gate. In the first test the order of the
 * gate calls is the point.
 */
#include "world/player_spawn_gate.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::world {
namespace {

using namespace engine;

struct SpawnGate : testing::Test {
    tests::TestEngine Game;
    SceneObject& Player = Game.Create("Player");
    PlayerSpawnGate& Gate = Player.Add<PlayerSpawnGate>();
};

TEST_F(SpawnGate, GivesBackWhatTheFirstClosingFound) {
    auto& controller = Player.Add<CharacterController>();
    auto& body = Player.Add<RigidBody>();
    auto& shown = Player.AddChild("Shown").Add<MeshRenderer>();
    auto& hidden = Player.AddChild("Hidden").Add<MeshRenderer>();
    auto& doomed = Player.AddChild("Doomed").Add<MeshRenderer>();
    // Off before the gate closes, so it must still be off after the release.
    hidden.SetEnabled(false);

    Gate.Close("first");
    Gate.ConfirmVerifiedSurface({1, 2, 3}, 0.25f);
    // The renderers are already off here, so a second closing that recorded them afresh would
    // leave the player invisible after the release. The reason does change, as the log line shows.
    Gate.Close("second");
    Gate.KeepClosed();
    Gate.StagePresentationAtVerifiedSurface();
    EXPECT_FALSE(controller.IsEnabled() || shown.IsEnabled() || body.UseGravity || !body.IsKinematic());

    doomed.Object().Destroy();
    Game.StepFrame();
    Gate.Release();
    EXPECT_TRUE(shown.IsEnabled() && body.UseGravity);
    EXPECT_FALSE(hidden.IsEnabled() || body.IsKinematic());
    EXPECT_TRUE(
        Game.Log.Contains("[SPAWN GATE] OPEN previousReason='second' pose=(1.00, 2.00, 3.00) controllerEnabled=True"));

    Gate.Close("third");
    EXPECT_FALSE(Gate.HasVerifiedSurface());
}

TEST_F(SpawnGate, AcceptsAPoseOverTheVerifiedPointButNotBesideOrBelowIt) {
    EXPECT_FALSE(Gate.IsAuthoritativePoseCompatible(Vec3(0)));
    Gate.ConfirmVerifiedSurface(Vec3(0), 0.01f);

    // Sideways the distance counts, not each axis: 0.04 on x alone passes, but 0.04 on both x and
    // z is about 0.057 and fails.
    const std::pair<Vec3, bool> cases[] = {
        {{0.04f, -0.04f, 0}, true}, {{0, 12, 0}, true}, {{0, -0.06f, 0}, false}, {{0.04f, 0, 0.04f}, false}};
    for (const auto& [pose, compatible] : cases)
        EXPECT_EQ(Gate.IsAuthoritativePoseCompatible(pose), compatible) << VectorText(pose);
}

}  // namespace
}  // namespace quarne::world
