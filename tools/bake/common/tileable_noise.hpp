#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

/// Patterns that repeat every 1 on both axes.
namespace quarne::bake {

/// Smooth noise from about -1 to 1.
struct TileableNoise {
    std::uint32_t Seed = 0;
    /// How many hills of the coarsest octave fit into one repeat.
    glm::ivec2 Frequency{8};
    /// Each further one is twice as fine.
    int Octaves = 1;
    /// The strength of each octave against the one before.
    float Persistence = 0.55f;

    float operator()(glm::vec2 point) const;
};

/// The part of a mosaic that a point lies in.
struct MosaicCell {
    /// A scrambled number of its own.
    std::uint32_t Id = 0;
    /// From its centre to the point, in cells.
    glm::vec2 Offset{0};
    /// 0 on the border with a neighbour, and growing inwards.
    float Depth = 0;
};

MosaicCell MosaicAt(glm::vec2 point, glm::ivec2 cellCount, std::uint32_t seed);

}  // namespace quarne::bake
