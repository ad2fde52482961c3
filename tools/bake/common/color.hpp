#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace quarne::bake {

/// An sRGB colour from its usual six digits, such as 0x8B5A2B.
constexpr glm::vec3 HexColor(std::uint32_t digits) {
    return glm::vec3(digits >> 16, digits >> 8 & 0xFF, digits & 0xFF) / 255.0f;
}

}  // namespace quarne::bake
