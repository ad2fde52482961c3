#include "sandbox/zone/body.hpp"

#include "base/rounding.hpp"

namespace quarne::sandbox {
namespace {

using Mode = protocol::AuthoritativeMovementMode;

// Millimetres.
constexpr std::int64_t WadingDepth = 300;
/// The client's ground test is a ball of this radius, whose centre is this far above the feet.
constexpr double GroundTestRadius = 500;
constexpr double GroundTestHeight = 140;
/// The deepest drop that the client's character follows without leaving gentle ground.
constexpr std::int64_t StepDown = 300;
/// The distance between the heights of the client's terrain.
constexpr std::int64_t TerrainCell = 500;

/// Rise over run of the steepest slope that can be climbed: 50 degrees.
constexpr double SteepestClimb = 1.1918;

/// The slope of the very triangle that the client's terrain has there, so that both sides meet the same walls.
struct Slope {
    Slope(const Ground& ground, MapPoint point) {
        const MapPoint cell{base::FloorDivide(point.X, TerrainCell) * TerrainCell,
                            base::FloorDivide(point.Z, TerrainCell) * TerrainCell};
        const auto corner = [&](int east, int north) {
            return ground.HeightAt({cell.X + east * TerrainCell, cell.Z + north * TerrainCell});
        };
        const int half = (point.X - cell.X) + (point.Z - cell.Z) > TerrainCell ? 1 : 0;
        Uphill = {corner(1, half) - corner(0, half), 0, corner(half, 1) - corner(half, 0)};
    }

    double RiseOverRun() const { return Uphill.Length() / TerrainCell; }
    bool IsSteep() const { return RiseOverRun() > SteepestClimb; }
    /// How far above it the feet may be and still count as on the ground.
    double GroundReach() const { return GroundTestRadius * std::hypot(1, RiseOverRun()) - GroundTestHeight; }

    Vector Uphill;
};

}  // namespace

std::int64_t WaterDepthAt(const Ground& ground, MapPoint point) {
    const auto level = ground.WaterLevelAt(point);
    return level ? std::max<std::int64_t>(*level - ground.HeightAt(point), 0) : 0;
}

Body::Body(const Ground& land, MapPoint point, std::int16_t yawMilliradians)
    : ground(&land), pose{{point.X, land.HeightAt(point), point.Z}, yawMilliradians} {
    MeetGroundAndWater(0);
}

void Body::Step(const native::kernel::Controls& controls, int millis) {
    const bool stood = pose.Position.Y == groundHeight;
    auto step = AlongSteepSlope(native::kernel::Step(motion, controls, millis));
    if (!ground->Contains(PointOf(pose.Position + step)))
        step = {.Y = step.Y};
    pose.Position += step;
    pose.YawMilliradians = controls.YawMilliradians;
    MeetGroundAndWater(stood && motion.Grounded ? StepDown : 0);
}

// Too steep a slope is a wall to whatever climbs it. It can be stood on and walked down.
Vector Body::AlongSteepSlope(const Vector& step) const {
    const auto target = pose.Position + step;
    if (step.Level() == Vector() || ground->HeightAt(PointOf(target)) <= std::max(pose.Position.Y, target.Y))
        return step;
    const Slope slope(*ground, PointOf(target));
    if (!slope.IsSteep())
        return step;
    return step - slope.Uphill.Scaled(std::max(step.Dot(slope.Uphill), 0.0) / slope.Uphill.Dot(slope.Uphill));
}

void Body::MeetGroundAndWater(std::int64_t followedDrop) {
    auto& height = pose.Position.Y;
    groundHeight = ground->HeightAt(PointOf(pose.Position));
    const auto waterLevel = ground->WaterLevelAt(PointOf(pose.Position)).value_or(groundHeight);
    const auto floatingHeight = waterLevel - FloatingDepth;
    const auto slope = [&] { return Slope(*ground, PointOf(pose.Position)); };
    if (height > groundHeight && height - groundHeight <= followedDrop && !slope().IsSteep())
        height = groundHeight;
    height = std::max({height, groundHeight, floatingHeight});

    const bool swimming = height == floatingHeight && floatingHeight > groundHeight;
    const auto clearance = static_cast<double>(height - groundHeight);
    motion.Grounded = !swimming && motion.Velocity.Y <= native::kernel::FastestGroundedRise &&
                      (clearance == 0 || clearance <= slope().GroundReach());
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
