#pragma once

#include "native/movement/kernel.hpp"
#include "sandbox/ground.hpp"

namespace quarne::sandbox {

using native::Vector;

inline MapPoint PointOf(const Vector& position) {
    return {position.X, position.Z};
}

/// How far the water stands above the ground, in millimetres; 0 on dry land.
std::int64_t WaterDepthAt(const Ground& ground, MapPoint point);

struct Pose {
    Vector Position;
    std::int16_t YawMilliradians = 0;
    protocol::AuthoritativeMovementMode Mode = protocol::AuthoritativeMovementMode::Grounded;

    bool operator==(const Pose&) const = default;
};

/// Something that the kernel moves. It meets the ground as the client's character does, and it floats.
class Body {
public:
    /// A swimmer's feet are this many millimetres below the surface.
    static constexpr std::int64_t FloatingDepth = 1'300;

    /// At rest on the ground, or afloat.
    Body(const Ground& land, MapPoint point, std::int16_t yawMilliradians);

    void Step(const native::kernel::Controls& controls, int millis);

    const Pose& Where() const { return pose; }
    const native::kernel::Motion& Motion() const { return motion; }
    std::int64_t GroundHeight() const { return groundHeight; }

private:
    Vector AlongSteepSlope(const Vector& step) const;
    void MeetGroundAndWater(std::int64_t followedDrop);

    const Ground* ground;
    Pose pose;
    native::kernel::Motion motion;
    std::int64_t groundHeight = 0;
};

}  // namespace quarne::sandbox
