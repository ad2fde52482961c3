/*
 * Plays the local player over the sample map against a sandbox server and measures how closely the
 * two agree. In the parameterised tests the link and the game advance in step on simulated time,
 * with PoorLink's delay and losses, once for each frame rate. A FieldTrial presses the keys, lets
 * the player rest and gathers the figures that the tests then judge. The last test goes over real
 * sockets and threads, so it waits for conditions instead of playing for fixed times.
 */
#include "player/movement/field_trial.hpp"

#include "engine/animation/animator.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/movement/stepped_zone.hpp"
#include "sandbox/map_ground.hpp"
#include "session/signed_in_client.hpp"

#include <gmock/gmock.h>

namespace quarne::player {
namespace {

using namespace engine;
using Mode = protocol::AuthoritativeMovementMode;

/// Places north of the spawn point that are too steep to climb.
std::vector<Vec2> FindCrags(const sandbox::Ground& land, std::size_t count) {
    // Positions and heights are in millimetres, so a crag is a rise or drop of more than 1250 over
    // one metre, about 51 degrees.
    constexpr std::int64_t Metre = 1'000;
    std::vector<Vec2> crags;
    // Walks straight north in steps of 1.037 m. It can run off the land before it has found
    // `count` places, so the list may be shorter or even empty.
    for (auto point = land.SpawnPoint(); crags.size() < count && land.Contains(point); point.Z += Metre + 37) {
        if (std::abs(land.HeightAt({point.X, point.Z + Metre}) - land.HeightAt(point)) > Metre * 5 / 4)
            crags.push_back(Vec2(point.X, point.Z) / float{Metre});
    }
    return crags;
}

struct OnTheSampleMap : testing::TestWithParam<int> {
    // Gives the teleport time to cross the link, 50 ms one way, and the player time to land.
    void StartAt(Vec2 place) {
        Zone->Teleport(place);
        Trial.Play(0.3);
    }

    // HardCorrections grows in Roam alone, so the snaps caused by StartAt are not held against the
    // trial.
    void ExpectExactRests() const {
        EXPECT_EQ(Trial.Figures.HardCorrections, 0);
        EXPECT_LE(Trial.Figures.WidestGapAtRest, 0.05f);
        EXPECT_EQ(Trial.Figures.LongestCreepAtRest, 0);
    }

    // The order of these members matters: Zone is built from Land, and Trial from Zone and Game.
    // They are destroyed in reverse.
    sandbox::MapGround Land{tests::SampleMapFolder()};
    std::shared_ptr<tests::SteppedZone> Zone = std::make_shared<tests::SteppedZone>(Land, tests::PoorLink, 1);
    tests::TestEngine Game;
    // Zone serves as both the network port and the world port. Each step advances the link before
    // the game, rounded to whole microseconds: a frame at 144 a second is 6944.
    tests::FieldTrial Trial{Game, Zone, Zone, GetParam(), [this](double seconds) {
                                Zone->Link.Advance(native::Time(std::llround(seconds * 1e6)));
                                Game.StepFrame(seconds);
                            }};
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, OnTheSampleMap, testing::Values(30, 60, 144));

TEST_P(OnTheSampleMap, RoamingTheHillsStaysCloseToTheServerWithEveryJumpWhole) {
    StartAt(tests::SampleHills);
    Trial.Roam(25, 1);

    ExpectExactRests();
    EXPECT_LE(Zone->Link.Statistics().MovementErrorP95Millimeters, 300u);
    // LowestJump starts at infinity and would pass without a single jump, so the count has to be
    // checked too.
    EXPECT_GT(Trial.Figures.Jumps, 3);
    EXPECT_GE(Trial.Figures.LowestJump, 1.19f);
}

TEST_P(OnTheSampleMap, ACragCanBeStoodOnJumpedFromAndRunDown) {
    const auto crags = FindCrags(Land, 12);
    ASSERT_FALSE(crags.empty());
    for (const auto& crag : crags) {
        StartAt(crag);
        Trial.Player.SetPosition(Trial.Player.Position() + Down * 0.1f);  // As a correction may leave it.
        EXPECT_GE(Trial.Jump(), 1.19f);
        Trial.Rest();
    }
    ExpectExactRests();

    // Starts from the last crag; the snaps during this roam are what the next line judges.
    Trial.Roam(15, 3);
    EXPECT_EQ(Trial.Figures.HardCorrections, 0);
}

TEST_P(OnTheSampleMap, ARunnerWadesInSwimsLevelAndWalksOutAgain) {
    const auto runUntil = [&](Mode mode) {
        // Gives up after 20 s. LastCommit holds the server's mode, so the client's own prediction
        // does not count.
        for (int step = 0; step < 200 && Trial.LastCommit.MovementMode != mode; ++step)
            Trial.Play(0.1);
        return Trial.LastCommit.MovementMode == mode;
    };
    // A failed ASSERT leaves just this lambda, so the frames after it still run.
    const auto staysLevel = [&] { ASSERT_FLOAT_EQ(Trial.Player.Position().y, -1.3f); };

    StartAt({tests::SampleSpawnX, tests::SampleSpawnZ + 35});
    Trial.SetKey(Key::W, true);
    Trial.SetKey(Key::LeftShift, true);
    ASSERT_TRUE(runUntil(Mode::Wading) && runUntil(Mode::Swimming));
    // Half a second to settle at swimming depth before the height is checked after each frame.
    Trial.Play(0.5);
    Trial.Play(2, staysLevel);
    Trial.Rest();
    Trial.Play(1, staysLevel);
    EXPECT_EQ(Trial.Player.GetInChildren<Animator>()->StateName(), "Swim");

    // The runner has not turned round, so it comes out of the water backwards.
    Trial.SetKey(Key::S, true);
    ASSERT_TRUE(runUntil(Mode::Grounded));
    Trial.Rest();
    ExpectExactRests();
}

TEST_P(OnTheSampleMap, ATeleportEndsOnTheGroundHoweverLateItsTerrainComes) {
    for (const float late : {0.0f, 0.3f, 0.55f, 0.8f, 2.0f}) {
        Trial.HasGround = false;
        // Each delay gets its own x, from 4400 to 6400, because tiles once made stay and would
        // already be there for a second teleport to the same place. With a delay of 0, no frame
        // runs without ground.
        Zone->Teleport(Vec2(4400 + 1000 * late, 5400));
        Trial.Play(late);
        Trial.HasGround = true;
        Trial.Play(1.5);

        EXPECT_LE(Trial.GapToServer(), 0.05f) << late;
        EXPECT_TRUE(Trial.Player.Get<IPlayerMotionSource>()->ReadMotionSnapshot().Grounded) << late;
    }
}

TEST_P(OnTheSampleMap, TheProbeSaysOkForEveryMovingPhase) {
    StartAt(tests::SampleHills);
    // Takes the heading off the map's axes, with one frame to apply it before the probe starts.
    Trial.Turn(130);
    Trial.Frame();
    ASSERT_TRUE(Trial.Bridge.StartAutomatedMovementTest());
    Trial.Play(11);
    // Four phases with two results each make 8.
    EXPECT_EQ(tests::CountProbeVerdicts(Trial.Bridge.LastMovementTestPath(), "OK"), 8);  // Own path, server's velocity.
    Trial.Rest();
    EXPECT_LE(Trial.GapToServer(), 0.05f);
}

TEST(OverRealSockets, ThePlayerWalksSwitchesTheViewAndIsTeleported) {
    tests::SignedInClient client(
        tests::StartSandbox({.Land = std::make_shared<sandbox::MapGround>(tests::SampleMapFolder())}));
    tests::FieldTrial trial(client.Engine, client.LocalPlayer, client.Ports.World, 60,
                            [&](double seconds) { client.Engine.StepFrame(seconds); });
    // Waiting does not go through FieldTrial::Frame, so the ground has to be laid here.
    const auto awaitAgreement = [&] {
        client.Await([&] {
            trial.CoverGround();
            return trial.GapToServer() <= 0.05f;
        });
    };

    // Until the server has seen the walk, however long its threads take to get their turn.
    trial.SetKey(Key::W, true);
    // A small gap alone could be met before the walk has begun, so the server's own position must
    // first be more than 2 m from the spawn point in Z.
    client.Await([&] {
        trial.CoverGround();
        const auto committed = session::ReplicationSpace::DecodePosition(trial.LastCommit);
        return std::abs(committed.x - tests::SampleSpawnX) < 1 && std::abs(committed.z - tests::SampleSpawnZ) > 2;
    });
    trial.SetKey(Key::W, false);
    awaitAgreement();

    auto& view = trial.Player.GetOrAdd<PlayerCameraViewController>();
    view.Configure(nullptr, /*firstPersonByDefault=*/true);
    trial.SetKey(Key::C, true);
    trial.Frame();
    EXPECT_FALSE(view.IsFirstPerson());

    client.Ports.Developer->RequestDeveloperTeleport(tests::SampleHills.x, 0, tests::SampleHills.y);
    // Without this wait the old place, where both sides already agree, could satisfy the next
    // check.
    client.Await([&] { return trial.Player.Position().x > tests::SampleHills.x - 1; });
    awaitAgreement();
}

}  // namespace
}  // namespace quarne::player
