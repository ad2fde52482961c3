#pragma once

#include "bake/common/picture.hpp"

namespace quarne::bake {

/// Paints in the style that all icons share: dark outlines, rounded edges, light from the top left.
class Icon {
public:
    static constexpr int Side = 128;

    /// A body whose edge is rounded over `bevel` pixels.
    void Solid(const Shape& shape, glm::vec3 color, float bevel = 4);
    /// A flat patch on a body.
    void Mark(const Shape& shape, glm::vec3 color, float opacity = 1);
    void Gleam(const Shape& shape);

    base::Bytes EncodePng() const { return picture.EncodePng(); }

private:
    Picture picture{glm::ivec2(Side)};
};

}  // namespace quarne::bake
