#pragma once

#include "engine/scene/math.hpp"

namespace quarne::engine {

/// Service: sun, sky and fog.
struct Atmosphere {
    /// Towards the sun.
    Vec3 SunDirection{-0.72f, 0.64f, -0.26f};
    // Light is linear and may exceed 1.
    Vec3 SunLight{1.22f, 1.08f, 0.84f};
    Vec3 SkyLight{0.33f, 0.42f, 0.58f};
    Vec3 GroundLight{0.24f, 0.23f, 0.17f};

    Color Zenith{0.22f, 0.45f, 0.82f, 1};
    Color Horizon{0.74f, 0.83f, 0.91f, 1};
    /// From 0 (clear) to 1 (overcast).
    float CloudCover = 0.45f;

    /// At this distance over the ground, in metres, everything has melted into the sky. Nothing beyond it is drawn.
    float FogDistance = 510;
};

}  // namespace quarne::engine
