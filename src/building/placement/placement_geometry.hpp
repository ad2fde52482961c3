#pragma once

#include "engine/scene/math.hpp"

#include <vector>

namespace quarne::building {

/// On all three axes; halves go to the even step. A size of 0 or less changes nothing.
engine::Vec3 SnapToGrid(engine::Vec3 position, float gridSize);

/// Evenly spaced from `start` to `end`, and never closer than `objectWidth`: a shorter line is its start alone.
std::vector<engine::Vec3> LinePoints(engine::Vec3 start, engine::Vec3 end, float objectWidth);

}  // namespace quarne::building
