/*
 * Works out where objects go, on a grid or along a line, from its arguments alone.
 */
#include "building/placement/placement_geometry.hpp"

#include "base/rounding.hpp"

#include <algorithm>
#include <cmath>

namespace quarne::building {
namespace {

constexpr float MinLineStep = 0.25f;
constexpr int MaxLinePoints = 128;

}  // namespace

engine::Vec3 SnapToGrid(engine::Vec3 position, float gridSize) {
    if (gridSize <= 0)
        return position;
    // With a grid of 2, 1 goes to 0 and 3 goes to 4.
    const auto snap = [&](float value) { return std::nearbyint(value / gridSize) * gridSize; };
    return {snap(position.x), snap(position.y), snap(position.z)};
}

std::vector<engine::Vec3> LinePoints(engine::Vec3 start, engine::Vec3 end, float objectWidth) {
    const float step = std::max(MinLineStep, objectWidth);
    // A length of 10 and a width of 3 give 3 gaps, so 4 points about 3.33 apart. With 0 gaps the
    // loop, and its division, never runs.
    const int gaps = std::min(base::Floor(glm::distance(start, end) / step), MaxLinePoints - 1);

    std::vector points{start};
    for (int gap = 1; gap <= gaps; ++gap)
        points.push_back(engine::Lerp(start, end, static_cast<float>(gap) / static_cast<float>(gaps)));
    return points;
}

}  // namespace quarne::building
