#pragma once

#include "engine/scene/math.hpp"

#include <array>

namespace quarne::engine {

/// The part of the world that a view takes in. The tests may accept something just outside, but miss nothing inside.
class Frustum {
public:
    /// The matrix takes positions relative to `viewOrigin` to clip space.
    Frustum(const Mat4& viewProjection, Vec3 viewOrigin);

    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes;
    Vec3 origin;
};

}  // namespace quarne::engine
