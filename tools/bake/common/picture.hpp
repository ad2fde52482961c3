#pragma once

#include "bake/common/color.hpp"
#include "bake/common/shapes.hpp"
#include "base/bytes.hpp"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace quarne::bake {

/// The sRGB colour at each point.
using Paint = std::function<glm::vec3(glm::vec2)>;

Paint Plain(glm::vec3 color);

struct Brush {
    float Opacity = 1;
    /// The width, in pixels, over which an edge fades.
    float Softness = 1;
};

/// Something to paint on, with smooth edges. It starts transparent; positions are in pixels from the top left.
class Picture {
public:
    /// With `Wrap`, what leaves by one edge comes in by the opposite one.
    enum class Edges { Clip, Wrap };

    explicit Picture(glm::ivec2 pixelCount, Edges edgeRule = Edges::Clip);

    glm::vec2 Size() const { return size; }
    /// The pixel at the point, or the nearest one, over black.
    glm::vec3 ColorAt(glm::vec2 point) const;

    /// Paints every pixel, row by row from the top.
    void Cover(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint, Brush brush = {});
    void Fill(const Shape& shape, glm::vec3 color, Brush brush = {}) { Fill(shape, Plain(color), brush); }

    /// An opaque picture is stored without alpha.
    base::Bytes EncodePng() const;

private:
    std::size_t IndexOf(glm::ivec2 pixel) const { return static_cast<std::size_t>(pixel.y) * size.x + pixel.x; }

    glm::ivec2 size;
    Edges edges;
    /// Premultiplied.
    std::vector<glm::vec4> pixels;
};

}  // namespace quarne::bake
