/*
 * Scales sticks, angles and lengths to whole numbers, limiting or wrapping sticks and angles first
 * so that they fit their narrow types.
 */
#include "player/movement/quantization.hpp"

#include "base/rounding.hpp"

namespace quarne::player {

namespace {

constexpr float Thousand = 1000;

std::int8_t QuantizeAxis(float value) {
    return base::RoundHalfToEven<std::int8_t>(engine::Clamp(value, -1, 1) * FullAxis);
}

}  // namespace

CommandAxes QuantizeStick(engine::Vec2 stick) {
    // A full diagonal (1, 1) becomes about (0.707, 0.707), hence 90 on both axes.
    stick = engine::ClampLength(stick, 1);
    return {.Forward = QuantizeAxis(stick.y), .Strafe = QuantizeAxis(stick.x)};
}

std::int16_t QuantizeYaw(float degrees) {
    // Wraps into half a turn either way: 270 degrees becomes -1.571 radians, hence -1571.
    const float radians = engine::Repeat(degrees * engine::DegreesToRadians + engine::Pi, 2 * engine::Pi) - engine::Pi;
    return base::RoundHalfToEven<std::int16_t>(radians * Thousand);
}

std::int32_t ToMillimeters(float meters) {
    return base::RoundHalfToEven<std::int32_t>(meters * Thousand);
}

}  // namespace quarne::player
