#pragma once

#include "engine/scene/math.hpp"

#include <cstdint>

/// From the player's units to the whole numbers of the movement kernel and the wire. Halves round to even.
namespace quarne::player {

inline constexpr float FullAxis = 127;

/// A stick as prediction and server both see it.
struct CommandAxes {
    std::int8_t Forward = 0;
    std::int8_t Strafe = 0;

    bool operator==(const CommandAxes&) const = default;
};

/// A stick longer than 1 is shortened first, so each axis lies within -127 to 127.
CommandAxes QuantizeStick(engine::Vec2 stick);
/// Milliradians from -3142 to 3142.
std::int16_t QuantizeYaw(float degrees);
std::int32_t ToMillimeters(float meters);

}  // namespace quarne::player
