/*
 * Cuts six planes out of a view's matrix and tests boxes and spheres against them, relative to the
 * view's origin.
 */
#include "engine/render/frustum.hpp"

#include <algorithm>
#include <glm/matrix.hpp>

namespace quarne::engine {

Frustum::Frustum(const Mat4& viewProjection, Vec3 viewOrigin) : origin(viewOrigin) {
    // glm stores columns, but the planes are sums and differences of rows.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With normals of length 1, a dot product is a distance that can be compared with a radius.
    for (auto& plane : planes)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vec4 center(box.Center() - origin, 1);
    const Vec3 reach = box.Size() * 0.5f;
    // A box is out once even its corner furthest along the normal lies behind the plane.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), reach); });
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    const Vec4 relative(center - origin, 1);
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, relative) >= -radius; });
}

}  // namespace quarne::engine
