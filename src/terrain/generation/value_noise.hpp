#pragma once

#include <cstdint>

/// The noise under generated terrain. Every client must get the same bits from it, so the order of its arithmetic is
/// part of its meaning. Seeds wrap.
namespace quarne::terrain::ValueNoise {

inline constexpr int MaxOctaves = 8;

struct Offset {
    double X = 0;
    double Z = 0;
};

/// These four give values from 0 to 1.
double Hash01(std::uint32_t bits);
double Hash01(std::int32_t x, std::int32_t z, std::uint32_t seed);
double Noise2D(double x, double z, std::uint32_t seed);
double Fractal(double x, double z, double scale, int octaves, double persistence, double lacunarity,
               std::uint32_t seed);

Offset SeedOffset(std::uint32_t seed);

constexpr double Smooth(double t) {
    return (t * t) * (3 - (t + t));
}

constexpr double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

constexpr double Clamp01(double value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

double InverseLerp(double from, double to, double value);

}  // namespace quarne::terrain::ValueNoise
