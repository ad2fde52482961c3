#pragma once

#include <cstdint>

namespace quarne::bake {

/// Scrambles a number, so that neighbouring ones give unrelated results.
constexpr std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ value >> 16) * 0x7FEB352Du;
    value = (value ^ value >> 15) * 0x846CA68Bu;
    return value ^ value >> 16;
}

/// From 0 to below 1.
constexpr float ToFraction(std::uint32_t scrambled) {
    return static_cast<float>(scrambled >> 8) / (1 << 24);
}

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : count(Scramble(seed)) {}

    float Fraction() { return ToFraction(Scramble(++count)); }
    float Between(float low, float high) { return low + (high - low) * Fraction(); }
    /// From -reach to reach.
    float Spread(float reach) { return Between(-reach, reach); }

private:
    std::uint32_t count;
};

}  // namespace quarne::bake
