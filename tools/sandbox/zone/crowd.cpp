/*
 * Moves a group of simulated bodies at random within a circle around the spawn point. The
 * constructor places them, each step steers every wanderer and then moves its body, and their
 * poses are copied out on request. A wanderer keeps its heading and gait until its timer runs out,
 * and turns for home when the way ahead is unwelcoming. All random numbers come from one generator
 * with the default seed, so equal calls in the same build repeat the same crowd.
 */
#include "sandbox/zone/crowd.hpp"

#include <numbers>

namespace quarne::sandbox {
namespace {

using protocol::MovementModeRequest;
using protocol::ReplicatedKind;
using std::numbers::pi;

constexpr ReplicatedKind Kinds[] = {ReplicatedKind::Player,   ReplicatedKind::Creature, ReplicatedKind::Vehicle,
                                    ReplicatedKind::Player,   ReplicatedKind::Creature, ReplicatedKind::Player,
                                    ReplicatedKind::Creature, ReplicatedKind::Player};

// Millimetres.
constexpr double SmallestRadius = 20'000;
constexpr double SpacePerHead = 4'000;
/// More than a runner needs to stop.
constexpr std::int64_t LookAhead = 2'500;

constexpr double TurnRadiansPerSecond = 2.5;
constexpr std::int8_t FullAhead = 127;

}  // namespace

// The radius grows with the square root of the size, so that a large crowd is not packed much
// tighter than a small one: 100 wanderers get 20'000 + 4'000 * 10 = 60'000 mm.
Crowd::Crowd(const Ground& land, int size)
    : ground(land), home{land.SpawnPoint().X, 0, land.SpawnPoint().Z},
      radius(SmallestRadius + SpacePerHead * std::sqrt(size)) {
    for (int index = 0; index < size; ++index) {
        const auto yaw = native::kernel::QuantizeYaw(static_cast<float>(Between(-pi, pi)));
        wanderers.push_back({Kinds[index % std::size(Kinds)], Body(ground, RandomDryPoint(), yaw)});
    }
}

MapPoint Crowd::RandomDryPoint() {
    constexpr int Attempts = 100;
    const auto offset = [this] { return std::llround(Between(-radius, radius)); };
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The offsets span a square, whose corners lie outside the circle; IsWelcoming turns those
        // down.
        const MapPoint point{home.X + offset(), home.Z + offset()};
        if (IsWelcoming(point))
            return point;
    }
    // Home is returned unchecked, so the search ends even where dry ground is rare.
    return PointOf(home);
}

bool Crowd::IsWelcoming(MapPoint point) const {
    // Home has a height of 0 and so has this vector, which makes the distance a level one.
    const bool near = (Vector{point.X, 0, point.Z} - home).Length() <= radius;
    return near && ground.Contains(point) && WaterDepthAt(ground, point) == 0;
}

void Crowd::Step(int millis) {
    for (auto& wanderer : wanderers)
        wanderer.Walker.Step(Steer(wanderer, millis), millis);
}

native::kernel::Controls Crowd::Steer(Wanderer& wanderer, int millis) {
    wanderer.MillisToNextWhim -= millis;
    // The timer starts at 0, so the first step with a positive time draws a whim. While time is
    // left, FollowWhim is not called and there is no jump.
    const bool jump = wanderer.MillisToNextWhim <= 0 && FollowWhim(wanderer);

    const auto& pose = wanderer.Walker.Where();
    const double yaw = pose.YawMilliradians / 1'000.0;
    const double largestTurn = TurnRadiansPerSecond * millis / 1'000;
    // The remainder brings the difference within half a turn, so the body turns the shorter way:
    // from 3.0 to -3.0 it is about 0.28, not -6.0. A step of 50 ms then allows at most 0.125
    // radians.
    const double turn = std::clamp(std::remainder(wanderer.Heading - yaw, 2 * pi), -largestTurn, largestTurn);
    native::kernel::Controls controls{.Forward = FullAhead,
                                      .YawMilliradians = native::kernel::QuantizeYaw(static_cast<float>(yaw + turn)),
                                      .Mode = wanderer.Gait};

    const auto ahead = native::kernel::WantedVelocity(controls, LookAhead);
    const auto isClear = [&](double reach) { return IsWelcoming(PointOf(pose.Position + ahead.Scaled(reach))); };
    if (isClear(1)) {
        // A jump also needs welcoming ground at three times the offset, since it carries the body
        // further on.
        controls.Jump = jump && isClear(3);
    } else {
        const auto homeward = home - pose.Position;
        // X comes before Z because a yaw of 0 faces along Z. This step's yaw is already set, so
        // the new heading takes effect from the next step.
        wanderer.Heading = std::atan2(homeward.X, homeward.Z);
        controls.Mode = MovementModeRequest::Idle;
    }
    return controls;
}

/// True for a jump.
bool Crowd::FollowWhim(Wanderer& wanderer) {
    wanderer.MillisToNextWhim = static_cast<int>(Between(2'000, 6'000));
    // The new heading lies within a quarter turn to either side of where the body faces now.
    wanderer.Heading = wanderer.Walker.Where().YawMilliradians / 1'000.0 + Between(-pi / 2, pi / 2);

    // One draw settles both gait and jump. Below 0.2 the wanderer idles, up to 0.75 it walks and
    // above that it runs, while a vehicle runs from 0.2 on. A player jumps above 0.9, so a jump
    // comes only with a run.
    const double mood = Between(0, 1);
    const bool hurries = wanderer.Kind == ReplicatedKind::Vehicle || mood > 0.75;
    wanderer.Gait = mood < 0.2 ? MovementModeRequest::Idle
                    : hurries  ? MovementModeRequest::Run
                               : MovementModeRequest::Walk;
    return wanderer.Kind == ReplicatedKind::Player && mood > 0.9;
}

void Crowd::AppendTo(std::vector<Entity>& entities) const {
    // Wanderers are neither added nor removed after construction, so each keeps the same id from
    // call to call.
    std::uint64_t id = 0;
    for (const auto& wanderer : wanderers)
        entities.push_back({++id, wanderer.Kind, wanderer.Walker.Where()});
}

}  // namespace quarne::sandbox
