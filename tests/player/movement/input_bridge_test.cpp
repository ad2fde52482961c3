/*
 * Tests the bridge that turns the local player's input into movement commands and applies the
 * server's answers to the player. A fake session takes the place of the network: what the bridge
 * sends is read from Session->Moves, while relocations, commits and corrections are fed in as
 * events or through the session's fields. An Onlooker on the player notes what the camera and the
 * presentation are told. The later tests run the automated movement test, called a probe here, and
 * read the report that it writes.
 */
#include "base/files.hpp"
#include "player/input/chat_input_capture.hpp"
#include "player/input_fixture.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "player/movement/player_locomotion.hpp"
#include "world/player_spawn_gate.hpp"

#include <gmock/gmock.h>

namespace quarne::player {
namespace {

using namespace engine;
using ports::CorrectionMode;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for the camera and the presentation.
struct Onlooker : Component,
                  IPlayerOrientationSource,
                  INetworkCorrectionPresentation,
                  IPlayerPresentationDiscontinuityHandler {
    float Yaw = 0;
    // Kept in order of arrival, so the tests can check the sequence as well as the calls.
    std::vector<std::string> Told;

    float LookYawDegrees() const override { return Yaw; }
    float MovementYawDegrees() const override { return Yaw; }
    void SetLookYaw(float yawDegrees) override { Yaw = yawDegrees; }
    // Notes the difference in X alone, so a test has to correct along that axis to see it.
    void ApplySimulationCorrection(Vec3 previous, Vec3 corrected, bool) override {
        Told.push_back(base::Format("moved by {0}", corrected.x - previous.x));
    }
    void ClearCorrection() override { Told.emplace_back("cleared"); }
    void OnPresentationDiscontinuity(float yaw) override { Told.push_back(base::Format("placed at yaw {0}", yaw)); }
};

struct Bridge : testing::Test, tests::InputScene {
    // The body runs after the members below are initialised, so View, Motor and Gate are already
    // on the player when the bridge is configured.
    Bridge() { Road.Configure(Session, &Player); }

    // Speaks as the server; entity 1 is the player's own.
    void Relocate(Vec3 position, float yawDegrees = 0) {
        Session->AuthoritativeRelocated().Raise({.EntityId = 1, .Position = position, .YawDegrees = yawDegrees});
    }

    auto JumpsSent() const { return std::ranges::count(Session->Moves, true, &tests::FakePorts::MoveCommand::Jump); }

    Onlooker& View = Player.Add<Onlooker>();
    PlayerLocomotion& Motor = Player.Add<PlayerLocomotion>();
    world::PlayerSpawnGate& Gate = Player.Add<world::PlayerSpawnGate>();
    LocalPlayerInputBridge& Road = Player.Add<LocalPlayerInputBridge>();
};

TEST_F(Bridge, SendsTwentyCommandsASecondAndEachJumpOnce) {
    View.Yaw = 190;
    Send(Game, {KeyEvent{Key::S}, KeyEvent{Key::LeftShift}});
    Tap(Game, Key::Space);  // Between two commands.
    // Together with the frames of the key events this makes about a second, with a command on
    // every third frame.
    Game.StepFrames(58);

    ASSERT_EQ(Session->Moves.size(), 20u);
    EXPECT_EQ(JumpsSent(), 1);
    // The jump has waited for this second command. S at full weight is -127, and 190 degrees is
    // wrapped to -170, which is -2.967 radians.
    const auto& command = Session->Moves[1];
    EXPECT_TRUE(command.Forward == -127 && command.Run && command.Jump);
    EXPECT_FLOAT_EQ(command.YawRadians, -2.9670596f);
}

TEST_F(Bridge, SendsOnlyStandstillWhileHeldAndNoJumpFromThenAfterwards) {
    auto& capture = Game.Service<ChatInputCapture>();
    // Three independent reasons to stand still, each switched on and off in turn.
    const std::function<void(bool)> holds[] = {
        [&](bool held) { held ? Gate.Close("loading") : Gate.Release(); },
        [&](bool held) { capture.SetUiCaptured(held); },
        [&](bool held) { Ui.Menu = held; },
    };
    // W stays down throughout, so the zeros come from the holds, and the return to 127 needs no
    // new press.
    Hold(Game, Key::W);
    for (const auto& hold : holds) {
        hold(true);
        // Four frames contain at least one command, since the interval is three.
        Game.StepFrames(4);
        EXPECT_EQ(Session->Moves.back().Forward, 0);
        // Sets the jump on the input state itself, past the devices. It must be dropped, not saved
        // up for the release.
        State.JumpInput(true);
        Game.StepFrame();

        hold(false);
        Game.StepFrames(4);
        EXPECT_EQ(Session->Moves.back().Forward, 127);
    }
    EXPECT_EQ(JumpsSent(), 0);
}

TEST_F(Bridge, ARelocationFromBeforeThePlayerTurnsTheViewAndDropsAPendingJump) {
    State.JumpInput(true);
    // No event is raised: the relocation just lies in the session, and configuring the bridge
    // again has to find it there.
    Session->LastRelocation = {.EntityId = 1, .ZoneTick = 9, .Position = {1.5f, 2, 3}, .YawDegrees = 90};
    Road.Configure(Session, &Player);

    EXPECT_EQ(Player.Position(), Vec3(1.5f, 2, 3));
    EXPECT_THAT(View.Told, ElementsAre("cleared", "placed at yaw 90"));
    EXPECT_TRUE(Game.Log.Contains("late consumer: entity=1 tick=9 position=(1.5,2,3) kind=Activation."));
    // The interval to the next command starts afresh: nothing in two frames, then one command by
    // the fourth, without the jump.
    Game.StepFrames(2);
    EXPECT_TRUE(Session->Moves.empty());
    Game.StepFrames(2);
    EXPECT_EQ(Session->Moves.size(), 1u);
    EXPECT_EQ(JumpsSent(), 0);
}

TEST_F(Bridge, CorrectsOnlyOnceTheServerHasPlacedTheCharacter) {
    const ports::ReplicatedEntityState own{.EntityId = 1, .HasTransform = true};
    Session->Reconciliation = {.CorrectedPosition = {2, 0, 0}, .Mode = CorrectionMode::Soft};
    // Neither event tells where the server has the player: the first is about another entity, and
    // the second announces a change of health alone. The soft correction therefore has to wait.
    Session->EntityEntered().Raise({.EntityId = 2, .HasTransform = true});
    Session->EntityChanged().Raise(own, protocol::ChangeMask::Health);
    Game.StepFrame();
    EXPECT_TRUE(View.Told.empty());

    // Now entity 1 comes in with a transform, and the next frame applies the waiting 2 m.
    Session->EntityEntered().Raise(own);
    Game.StepFrame();
    Session->Reconciliation = {.CorrectedPosition = {9, 0, 0},
                               .CorrectedYawDegrees = 45,
                               .Mode = CorrectionMode::Hard,
                               .AuthoritativeVerticalVelocity = 3};
    // The snap has the last word over this frame's walking, so X is exactly 9. The vertical
    // velocity comes from the server, while the planar speed is not wiped out.
    Hold(Game, Key::W);
    EXPECT_EQ(Player.Position(), Vec3(9, 0, 0));
    EXPECT_EQ(Motor.ReadMotionSnapshot().VerticalVelocity, 3);
    EXPECT_GT(Motor.ReadMotionSnapshot().PlanarSpeed, 0);

    // Once the entity has left, no further correction may be told. The last entry has yaw 0 and
    // not 45, because a hard correction keeps the direction in which the player is looking.
    Session->EntityLeft().Raise(1);
    Game.StepFrame();
    EXPECT_THAT(View.Told, ElementsAre("moved by 2", "cleared", "placed at yaw 0"));
}

TEST_F(Bridge, OpensTheGateOnAnyPoseOfTheServerThatFitsTheGround) {
    // The verified ground is at the origin. A pose just above it or 8 m up in the air fits; one 30
    // m to the side or 0.6 m below does not.
    const struct {
        Vec3 Server;
        CorrectionMode Mode;
        bool Opens;
    } cases[] = {
        {{0, 0.1f, 0}, CorrectionMode::None, true},
        {{0, 8, 0}, CorrectionMode::Hard, true},
        {{30, 0, 0}, CorrectionMode::None, false},
        {{0, -0.6f, 0}, CorrectionMode::Hard, false},
    };
    for (const auto& [server, mode, opens] : cases) {
        // The pose arrives before the gate is closed, so each round starts closed with the
        // server's pose already known.
        Relocate(server);
        Gate.Close("awaiting the server");
        Gate.ConfirmVerifiedSurface(Vec3(0), 0.5f);
        Gate.StagePresentationAtVerifiedSurface();
        // With None the corrected position is the origin, so a player who ends up at 0.1 m got
        // there through the relocation.
        Session->Reconciliation = {.CorrectedPosition = mode == CorrectionMode::None ? Vec3(0) : server, .Mode = mode};
        Game.StepFrame();

        EXPECT_EQ(Gate.IsClosed(), !opens) << VectorText(server);
        EXPECT_EQ(Player.Position(), opens ? server : Vec3(0));
    }
}

TEST_F(Bridge, ReportsItsStateBeforeAnythingWasSent) {
    Gate.Close("loading");
    // The whole text is compared, so a change of wording, order or number format shows up here. An
    // age of -1 marks something that has not happened yet.
    EXPECT_EQ(Road.GetMovementDiagnosticsText(),
              "MOVE DEBUG verbose=OFF gate=CLOSED:loading authority=False\n"
              "input move=(0.00,0.00) look=(0.00,0.00) sprint=False jumpHeld=False jumpGen=0\n"
              "control yaw=0.0 bodyYaw=0.0 cameraYaw=NaN fwd=(0.00,1.00) right=(1.00,0.00)\n"
              "sent fwd=0 strafe=0 yaw=0.0 run=False jump=False age=-1.000s\n"
              "server_admission seq=0 age=-1.000s committed=0@0 vel=(0.00,0.00) age=-1.000s\n"
              "server_auth missing\n"
              "local pos=(0.00,0.00,0.00) reconcileMode=0 controller=OFF motor=ON\n"
              "auto_test=IDLE sends=0 ack=0..0");
}

TEST_F(Bridge, TheProbeWinsOverAHeldKeyAndNoticesAServerThatGoesElsewhere) {
    Hold(Game, Key::S);
    // The server claims 2.5 m/s along +X in all phases while the player faces +Z, which
    // contradicts FORWARD and agrees with RIGHT.
    Session->OwnerMovementCommitted().Raise({.VelocityXMillimetersPerSecond = 2'500});
    ASSERT_TRUE(Road.StartAutomatedMovementTest());
    // A second start is refused and must not disturb the run in progress.
    EXPECT_FALSE(Road.StartAutomatedMovementTest());
    ASSERT_TRUE(Game.StepUntil([&] { return !Road.MovementTestRunning(); }));

    const auto report = base::ReadText(Road.LastMovementTestPath());
    // The held S is noted as (0, -1), yet FORWARD comes out OK locally, because the probe's own
    // input replaces it.
    for (const auto* line :
         {"RESULT LOCAL phase=FORWARD verdict=OK", "COMMIT-VEL phase=FORWARD verdict=MISMATCH",
          "COMMIT-VEL phase=RIGHT verdict=OK", "NOTE phase=LEFT pre-test input was (0.00, -1.00);", "] END\n"})
        EXPECT_THAT(report, HasSubstr(line));
    // No entity state is raised in this test, so nothing can be reported under AUTH.
    EXPECT_THAT(report, testing::Not(HasSubstr("RESULT AUTH")));
    EXPECT_THAT(Session->Calls, ElementsAre("RequestFullReplicationResync()"));
}

TEST_F(Bridge, AProbeThatIsCutShortGivesTheMovementBack) {
    // The bridge is disabled, the session leaves its active state, or a request fails.
    const std::function<void(bool)> interruptions[] = {
        [&](bool cut) { Road.SetEnabled(!cut); },
        [&](bool cut) {
            Session->CurrentState = cut ? ports::ZeltoClientState::Created : ports::ZeltoClientState::CharacterActive;
        },
        [&](bool cut) { Session->RequestError = cut ? "no active character" : ""; },
    };
    for (const auto& interrupt : interruptions) {
        // Starting anew in each round also shows that the abort before it left nothing running.
        ASSERT_TRUE(Road.StartAutomatedMovementTest());
        Game.StepFor(1);
        interrupt(true);
        Game.StepFrame();
        interrupt(false);
        // Removing the cause must not revive the probe. Four frames leave time for one more
        // command, which has to be a standstill.
        Game.StepFrames(4);

        EXPECT_FALSE(Road.MovementTestRunning());
        EXPECT_THAT(base::ReadText(Road.LastMovementTestPath()), HasSubstr("] ABORTED "));
        EXPECT_EQ(Frame().Move, Vec2(0));
        EXPECT_EQ(Session->Moves.back().Forward, 0);
    }
}

TEST_F(Bridge, AProbeWithoutAPlaceForItsReportDoesNotStart) {
    // A plain file where the report's folder belongs makes creating that folder fail.
    base::WriteAtomically(Game.DataFolder() / "QuarneGame", "a file in place of the folder");
    EXPECT_FALSE(Road.StartAutomatedMovementTest());
    EXPECT_FALSE(Road.MovementTestRunning());
}

}  // namespace
}  // namespace quarne::player
