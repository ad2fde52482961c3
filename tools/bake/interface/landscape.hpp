#pragma once

#include "bake/common/picture.hpp"

namespace quarne::bake {

/// A view over a lake to wooded hills and mountains.
struct Landscape {
    std::uint32_t Seed;
    /// Positions are shares of the picture's width and height.
    glm::vec2 Sun;
    float Shoreline;
    glm::vec3 Zenith;
    glm::vec3 Horizon;
    /// The land's colour far away and close by.
    glm::vec3 Distance;
    glm::vec3 Foreground;
};

Picture PaintLandscape(const Landscape& landscape);

}  // namespace quarne::bake
