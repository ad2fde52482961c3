/*
 * Turns bare shapes into outlined, lit bodies by shading them from the slope of their own distance
 * functions.
 */
#include "bake/interface/icon.hpp"

#include <glm/exponential.hpp>

namespace quarne::bake {
namespace {

constexpr glm::vec2 TowardsLight{-0.6f, -0.8f};
constexpr glm::vec3 Ink = HexColor(0x1C1512);
constexpr float OutlineWidth = 2.2f;

}  // namespace

void Icon::Solid(const Shape& shape, glm::vec3 color, float bevel) {
    // Has to come first: the body then covers all but a rim of 2.2 pixels.
    picture.Fill(shape.Grown(OutlineWidth), Ink, {.Softness = 1.5f});
    const auto paint = [&](glm::vec2 point) {
        // Near 1 where the edge faces the light and near -1 where it faces away, since
        // `TowardsLight` has length 1.
        const float facing = (shape.Distance(point + TowardsLight) - shape.Distance(point - TowardsLight)) / 2;
        const float light = facing * glm::smoothstep(-bevel, 0.0f, shape.Distance(point));
        return light > 0 ? glm::mix(color, glm::sqrt(color), 0.8f * light) : color * (1 + 0.42f * light);
    };
    picture.Fill(shape, paint, {.Softness = 1.5f});
}

void Icon::Mark(const Shape& shape, glm::vec3 color, float opacity) {
    picture.Fill(shape, color, {.Opacity = opacity, .Softness = 1.5f});
}

void Icon::Gleam(const Shape& shape) {
    picture.Fill(shape, glm::vec3(1), {.Opacity = 0.65f, .Softness = 3});
}

}  // namespace quarne::bake
