/*
 * Plays a predicting client against a simulated server and checks that both stay together without
 * visible corrections. Game moves a body with the kernel frame by frame, lets the client reconcile
 * it with what the server has confirmed, adopts the correction and sends commands over a
 * SteppedLink that delays and loses datagrams. Most tests run at 30, 60 and 144 frames per second,
 * since frames and commands do not line up; the last one drives Prediction directly.
 */
#include "native/movement/prediction.hpp"

#include "support/stepped_link.hpp"

#include <gtest/gtest.h>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;
using Gait = protocol::MovementModeRequest;

constexpr std::uint64_t Self = tests::SteppedLink::EntityId;

struct Hills : sandbox::Ground {
    std::int64_t HeightAt(sandbox::MapPoint point) const override {
        return std::llround(3'000 * std::sin(static_cast<double>(point.X) / 9'000) *
                            std::cos(static_cast<double>(point.Z) / 11'000));
    }
};

// The slope meets the water level of 0 at z = 5,000; beyond that the ground lies under water.
struct Lake : sandbox::Ground {
    std::int64_t HeightAt(sandbox::MapPoint point) const override { return 1'000 - point.Z / 5; }
    std::optional<std::int64_t> WaterLevelAt(sandbox::MapPoint) const override { return 0; }
};

/// A client that moves as the game does, frame by frame, and a server 50 ms away that loses one datagram in twenty.
class Game : public tests::SteppedLink {
public:
    // The base class is built first, so the server's position can be read here. The land is kept
    // by reference and has to outlive the game.
    Game(const sandbox::Ground& land, int framesPerSecond)
        : SteppedLink(land, {.Loss = 0.05, .Delay = 45ms, .Jitter = 10ms}), Position(Server.Where().Position),
          ground(land), frame(Time(1s) / framesPerSecond) {}

    // The order within a frame matters: datagrams arrive, the body moves, the result is
    // reconciled, and only then is a command sent. The callback sees the corrected position. Whole
    // frames are played, so the last may run a little past the duration.
    void Play(Time duration, const std::function<void()>& afterFrame = [] {}) {
        for (const auto end = Now() + duration; Now() < end; afterFrame()) {
            Advance(frame);
            // The body moves in whole milliseconds while the clock keeps the exact frame. At 144
            // frames per second a step is 7 ms against 6.94 of real time, a drift that the
            // corrections have to absorb.
            const int millis = static_cast<int>(std::chrono::round<std::chrono::milliseconds>(frame).count());
            MoveBody(millis);
            Reconcile(millis);
            SendCommand();
        }
    }

    Vector Position;
    kernel::Motion Motion;
    kernel::Controls Input;
    LocalMovementCorrection Correction{};

private:
    void MoveBody(int millis) {
        // Up to 360 mm above the ground still counts as standing, so that a walk downhill does not
        // turn into a fall. A body rising faster than 100 mm/s is excluded, or a jump would end in
        // its first frames.
        Motion.Grounded = Position.Y - ground.HeightAt(sandbox::PointOf(Position)) <= 360 && Motion.Velocity.Y <= 100;
        Position += kernel::Step(Motion, Input, millis);
        Position.Y = std::max(Position.Y, ground.HeightAt(sandbox::PointOf(Position)));
        // A press moves the body in one frame only, but most frames send no command. The jump is
        // therefore remembered until the next command carries it to the server.
        owesJump |= std::exchange(Input.Jump, false);
    }

    void Reconcile(int millis) {
        NativeLocalMovementPresentation presented{.EntityId = Self, .DeltaMillis = Gauge(millis)};
        SetPosition(presented, Position);
        Correction = Client.Reconcile(presented).value();
        if (Correction.Mode == ZELTO_NET_CORRECTION_NONE)
            return;
        Position = PositionOf(Correction);
        // Only the vertical speed is taken from a correction; the horizontal speed stays as the
        // controls made it.
        Motion.Velocity.Y = Correction.Grounded ? 0 : Correction.VerticalVelocityMillimetersPerSecond;
    }

    void SendCommand() {
        // The next command is due 50 ms after the frame that sent the last. At 30 frames per
        // second that means every second frame, about 67 ms apart.
        if (Now() < nextSendAt)
            return;
        nextSendAt = Now() + 50ms;
        auto controls = Input;
        controls.Jump = std::exchange(owesJump, false);
        Send(controls);
    }

    const sandbox::Ground& ground;
    const Time frame;
    Time nextSendAt{};
    bool owesJump = false;
};

class PredictionAtFrameRate : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, PredictionAtFrameRate, testing::Values(30, 60, 144));

TEST_P(PredictionAtFrameRate, TwoMinutesOverHillsStayCloseWithEveryJumpWhole) {
    const Hills hills;
    Game game(hills, GetParam());
    std::mt19937 random(3);
    // Uses the generator's raw output, whose sequence the standard fixes, rather than a library
    // distribution, whose results may differ. The same seed thus gives the same walk everywhere.
    const auto pick = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int stretch = 0; stretch < 80; ++stretch) {
        game.Input.Forward = static_cast<std::int8_t>(pick(0, 4) == 0 ? 0 : 127);
        game.Input.Strafe = static_cast<std::int8_t>(127 * pick(-1, 1));
        game.Input.Mode = pick(0, 1) ? Gait::Run : Gait::Walk;
        // A turn of up to 2.5 radians per second, spread over its frames: at 60 per second at most
        // 41 milliradians each.
        const int turn = pick(-2'500, 2'500) / GetParam();
        const auto steer = [&] {
            game.Input.YawMilliradians =
                kernel::QuantizeYaw(static_cast<float>(game.Input.YawMilliradians + turn) / 1'000);
        };
        game.Play(std::chrono::milliseconds(pick(150, 600)), steer);

        game.Input.Jump = pick(0, 1) != 0;
        // A full jump is about 1,200 high, so reaching 1,180 shows that no correction cut it
        // short. Without a jump the condition holds from the start.
        const auto takeOff = game.Input.Jump ? game.Position.Y + 1'180 : game.Position.Y;
        auto highest = game.Position.Y;
        game.Play(1'200ms, [&] {
            steer();
            highest = std::max(highest, game.Position.Y);
        });
        ASSERT_GE(highest, takeOff) << "stretch " << stretch;
    }
    game.Input = {};
    game.Play(1s);
    EXPECT_LE((game.Position - game.Server.Where().Position).Length(), 50);

    const auto stats = game.Statistics();
    EXPECT_EQ(stats.MovementHardSnaps, 0U);
    EXPECT_LE(stats.MovementErrorP95Millimeters, 300U);

    game.Play(200ms);
    const auto rest = game.Position;
    // Once settled the position must be exactly the same in each frame, so not even a tiny
    // correction may go on.
    game.Play(3s, [&] { ASSERT_EQ(game.Position, rest); });
}

TEST_P(PredictionAtFrameRate, LatencyAloneCorrectsNothingAndOthersSeeAnEvenPace) {
    const sandbox::Ground plain;
    Game game(plain, GetParam());
    game.Play(1s);
    game.Input = {127, 0, 0, Gait::Run};
    game.Play(3s);
    // Drops the samples from standing and speeding up, so that only the steady run is measured.
    game.ShownToOthers.clear();
    game.Play(20s, [&] { ASSERT_EQ(game.Correction.Mode, ZELTO_NET_CORRECTION_NONE); });

    int uneven = 0;
    for (std::size_t tick = 1; tick < game.ShownToOthers.size(); ++tick)
        uneven += std::abs(game.ShownToOthers[tick].Z - game.ShownToOthers[tick - 1].Z - 300) > 60;
    EXPECT_LE(uneven, 4);
}

TEST_P(PredictionAtFrameRate, KeepsCloseToAServerThatKeepsItsOwnTime) {
    const Hills hills;
    Game game(hills, GetParam());
    game.ServerKeepsItsOwnTime = true;
    for (std::int16_t stretch = 0; stretch < 30; ++stretch) {
        game.Input = {127, 0, static_cast<std::int16_t>(stretch * 700), stretch % 3 == 0 ? Gait::Walk : Gait::Run};
        game.Play(1'900ms);
    }
    game.Input = {};
    game.Play(1s);
    EXPECT_LE((game.Position - game.Server.Where().Position).Length(), 50);
    EXPECT_EQ(game.Statistics().MovementHardSnaps, 0U);
    EXPECT_LE(game.Statistics().MovementErrorP95Millimeters, 300U);
}

TEST_P(PredictionAtFrameRate, ACorrectionNeitherCutsAJumpShortNorSlowsItsFall) {
    const sandbox::Ground plain;
    const auto heightsOfAJump = [&](std::int64_t pushedAside) {
        Game game(plain, GetParam());
        game.Play(1s);
        // Only the client's body is moved, so the server draws it back sideways while it jumps.
        // The heights must equal those of an undisturbed jump in each frame.
        game.Position.X += pushedAside;
        game.Play(200ms);
        game.Input.Jump = true;
        std::vector<std::int64_t> heights;
        game.Play(800ms, [&] { heights.push_back(game.Position.Y); });
        game.Play(1s);
        EXPECT_LE(game.Position.Length(), 30);
        EXPECT_EQ(game.Statistics().MovementHardSnaps, 0U);
        return heights;
    };
    EXPECT_EQ(heightsOfAJump(2'000), heightsOfAJump(0));
}

TEST_P(PredictionAtFrameRate, ASwimmerLiesStillAtTheSurfaceAndWalksOutAgain) {
    const Lake lake;
    Game game(lake, GetParam());
    game.Input = {127, 0, 0, Gait::Walk};
    game.Play(5'700ms);
    // The height must be equal to the millimetre, both while swimming and at rest, so the body may
    // not bob between swimming and falling.
    const auto staysLevel = [&] { ASSERT_EQ(game.Position.Y, -sandbox::Body::FloatingDepth); };
    game.Play(3s, staysLevel);
    game.Input = {};
    game.Play(2s, staysLevel);

    game.Input = {-127, 0, 0, Gait::Run};
    // Walking out, the body may sink at most 20 mm into the slope.
    game.Play(4s, [&] { ASSERT_GE(game.Position.Y, lake.HeightAt(sandbox::PointOf(game.Position)) - 20); });
    EXPECT_GT(game.Position.Y, 0);
    EXPECT_EQ(game.Statistics().MovementHardSnaps, 0U);
}

TEST(Prediction, SnapsOnceToWhereTheServerPutTheBody) {
    const Hills hills;
    Game game(hills, 60);
    game.Input = {127, 0, 0, Gait::Walk};
    game.Play(1s);
    // Far too great a distance to smooth over. It must lead to a single snap, with one resync
    // begun and completed, and not to a row of them.
    game.Server.Teleport({500'000, -80'000}, 0);
    game.Play(1s);
    game.Input = {};
    game.Play(1s);
    EXPECT_LE((game.Position - game.Server.Where().Position).Length(), 50);
    const auto stats = game.Statistics();
    EXPECT_EQ(std::tuple(stats.MovementHardSnaps, stats.MovementResyncs, stats.MovementResyncCompletions),
              std::tuple(1, 1, 1));
}

TEST(Prediction, IgnoresWhatIsOlderThanARebaseAndReplaysWhatItNeverSawPresented) {
    Prediction prediction;
    const auto reconcile = [&](std::int64_t z) { return prediction.Reconcile({Self, 0, 0, z, 360'000, 16}); };
    prediction.SetEntity(Self);
    // Without a position from the server there is nothing to reconcile against.
    EXPECT_FALSE(reconcile(0));
    prediction.Rebase({Self, 100, 0, 0, 50'000}, 0s);
    EXPECT_EQ(reconcile(0)->WorldZMillimeters, 50'000);

    // Tick 99 is older than the rebase at tick 100, so its position is ignored and it is counted
    // as stale.
    prediction.Commit({Self, 0, 99}, 0s);
    EXPECT_EQ(reconcile(50'000)->Mode, ZELTO_NET_CORRECTION_NONE);

    // This command takes sequence 1, so command n of the loop has sequence n + 1 and repeats
    // sequence n, the one before it.
    prediction.Prepare({}, 0s);
    for (int command = 1; command <= 21; ++command)
        EXPECT_EQ(prediction.Prepare({127, 0, 0, Gait::Run}, command * 50ms).RedundantSequence, command);
    NativeLocalMovementCommit commit{
        .EntityId = Self, .Sequence = 2, .AuthoritativeTick = 101, .WorldZMillimeters = 50'000};
    kernel::SetMotion(commit, {{0, 0, 6'000}, true});
    prediction.Commit(commit, 1s);
    // Sequences 3 to 22 are not confirmed yet: 20 commands of 50 ms at 6,000 mm/s make 6,000 mm,
    // and the 16 ms of the frame add 96. From 50,000 the replay thus arrives at 56,096, although
    // these commands were never presented.
    EXPECT_EQ(reconcile(56'096)->ErrorMillimeters, 0U);

    // Ten seconds of commands without a commit overflow the history and run into the timeout. This
    // asks for one resync, which is still pending because nobody answers.
    for (int command = 0; command < 200; ++command)
        prediction.Prepare({}, 2s + command * 50ms);
    NativeStats stats{};
    prediction.Report(stats, 12s);
    EXPECT_EQ(std::tuple(stats.MovementStaleCommits, stats.MovementCommitTimeouts, stats.MovementResyncPending),
              std::tuple(1, 1, 1));
    EXPECT_GT(stats.MovementInputHistoryOverflows, 0U);
}

}  // namespace
}  // namespace quarne::native
