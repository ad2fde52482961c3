#include "sandbox/zone/body.hpp"

namespace quarne::sandbox {
namespace {

using Mode = protocol::AuthoritativeMovementMode;

// Millimetres.
constexpr std::int64_t WadingDepth = 300;
/// As far as the client's ground test reaches below the feet.
constexpr std::int64_t GroundReach = 360;
constexpr std::int64_t SlopeProbe = 250;

/// Rise over run of the steepest slope that can be climbed: 50 degrees.
constexpr double SteepestClimb = 1.19;

}  // namespace

std::int64_t WaterDepthAt(const Ground& ground, MapPoint point) {
    const auto level = ground.WaterLevelAt(point);
    return level ? std::max<std::int64_t>(*level - ground.HeightAt(point), 0) : 0;
}

Body::Body(const Ground& land, MapPoint point, std::int16_t yawMilliradians)
    : ground(&land), pose{{point.X, land.HeightAt(point), point.Z}, yawMilliradians} {
    MeetGroundAndWater();
}

void Body::Step(const native::kernel::Controls& controls, int millis) {
    auto step = native::kernel::Step(motion, controls, millis);
    step = AlongSteepSlope(step);
    if (!ground->Contains(PointOf(pose.Position + step)))
        step = {.Y = step.Y};
    pose.Position += step;
    pose.YawMilliradians = controls.YawMilliradians;
    MeetGroundAndWater();
}

Vector Body::AlongSteepSlope(const Vector& step) const {
    const auto target = pose.Position + step;
    if (step.Level() == Vector() || ground->HeightAt(PointOf(target)) <= std::max(pose.Position.Y, target.Y))
        return step;

    const auto rise = [&](std::int64_t east, std::int64_t north) {
        return ground->HeightAt({target.X + east, target.Z + north}) -
               ground->HeightAt({target.X - east, target.Z - north});
    };
    const Vector uphill{rise(SlopeProbe, 0), 0, rise(0, SlopeProbe)};
    if (uphill.Length() <= SteepestClimb * 2 * SlopeProbe)
        return step;
    return step - uphill.Scaled(std::max(step.Dot(uphill), 0.0) / uphill.Dot(uphill));
}

void Body::MeetGroundAndWater() {
    auto& height = pose.Position.Y;
    groundHeight = ground->HeightAt(PointOf(pose.Position));
    const auto waterLevel = ground->WaterLevelAt(PointOf(pose.Position)).value_or(groundHeight);
    const auto floatingHeight = waterLevel - FloatingDepth;
    height = std::max({height, groundHeight, floatingHeight});

    const bool swimming = height == floatingHeight && floatingHeight > groundHeight;
    motion.Grounded =
        !swimming && height - groundHeight <= GroundReach && motion.Velocity.Y <= native::kernel::FastestGroundedRise;
    if (swimming || motion.Grounded)
        motion.Velocity.Y = 0;

    if (swimming)
        pose.Mode = Mode::Swimming;
    else if (!motion.Grounded)
        pose.Mode = Mode::Falling;
    else
        pose.Mode = waterLevel - height > WadingDepth ? Mode::Wading : Mode::Grounded;
}

}  // namespace quarne::sandbox
