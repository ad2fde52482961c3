#include "base/gradient_noise.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quarne::base {

namespace {

constexpr double Diagonal = std::numbers::sqrt2 / 2;
constexpr std::array<std::array<double, 2>, 8> Gradients{{
    {1, 0},
    {-1, 0},
    {0, 1},
    {0, -1},
    {Diagonal, Diagonal},
    {-Diagonal, Diagonal},
    {Diagonal, -Diagonal},
    {-Diagonal, -Diagonal},
}};

/// The lattice repeats after 2^32 cells, so that any float names one.
std::uint32_t Wrap(double whole) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(whole, 0x1p32)));
}

/// The height at an offset from a lattice point, of the slope that passes through that point.
double Slope(std::uint32_t column, std::uint32_t row, double offsetX, double offsetY) {
    std::uint32_t hash = column * 0x9E3779B1u ^ row * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    const auto& gradient = Gradients[hash >> 29];
    return gradient[0] * offsetX + gradient[1] * offsetY;
}

double Fade(double share) {
    return share * share * share * (share * (share * 6 - 15) + 10);
}

}  // namespace

float GradientNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const auto column = Wrap(std::floor(x));
    const auto row = Wrap(std::floor(y));
    const double u = double{x} - std::floor(x);
    const double v = double{y} - std::floor(y);
    const double below = std::lerp(Slope(column, row, u, v), Slope(column + 1, row, u - 1, v), Fade(u));
    const double above = std::lerp(Slope(column, row + 1, u, v - 1), Slope(column + 1, row + 1, u - 1, v - 1), Fade(u));
    // Unit gradients reach half a diagonal at most.
    return static_cast<float>(0.5 + std::lerp(below, above, Fade(v)) * Diagonal);
}

}  // namespace quarne::base
