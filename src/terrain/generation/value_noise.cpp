/*
 * Makes repeatable value noise: lattice corners are hashed to numbers, Noise2D blends the four
 * around a point, and Fractal sums octaves of that. Results depend on the arguments alone, with no
 * shared state. Hashing works on unsigned integers, whose overflow wraps by definition.
 */
#include "terrain/generation/value_noise.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quarne::terrain::ValueNoise {
namespace {

constexpr std::uint32_t OctaveSeedStep = 1013;

/// Whatever lies beyond the lattice, NaN too, falls into its last cell.
std::int32_t FastFloor(double value) {
    // One below the largest integer, so that the cell + 1 in Noise2D cannot overflow.
    constexpr std::int32_t LastCell = INT32_MAX - 1;
    if (!(std::abs(value) < LastCell))
        return LastCell;
    const auto truncated = static_cast<std::int32_t>(value);
    // The cast cuts towards zero: -1.25 becomes -1 and is taken down to -2, while -2.0 stays.
    return truncated > value ? truncated - 1 : truncated;
}

}  // namespace

double Hash01(std::uint32_t bits) {
    constexpr std::uint32_t Largest = 0xFFFFFF;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352D;
    bits = (bits ^ (bits >> 15)) * 0x846CA68B;
    return ((bits ^ (bits >> 16)) & Largest) / double(Largest);
}

double Hash01(std::int32_t x, std::int32_t z, std::uint32_t seed) {
    return Hash01((std::uint32_t(z) * 0x85EBCA6B) ^ std::rotl(seed ^ (std::uint32_t(x) * 0x9E3779B9), 13));
}

double Noise2D(double x, double z, std::uint32_t seed) {
    const auto cellX = FastFloor(x);
    const auto cellZ = FastFloor(z);
    // Smooth is flat at 0 and 1, which hides creases where cells meet.
    const double alongX = Smooth(x - cellX);
    const double bottom = Lerp(Hash01(cellX, cellZ, seed), Hash01(cellX + 1, cellZ, seed), alongX);
    const double top = Lerp(Hash01(cellX, cellZ + 1, seed), Hash01(cellX + 1, cellZ + 1, seed), alongX);
    return Lerp(bottom, top, Smooth(z - cellZ));
}

double Fractal(double x, double z, double scale, int octaves, double persistence, double lacunarity,
               std::uint32_t seed) {
    double amplitude = 1;
    double frequency = 1;
    double sum = 0;
    double total = 0;
    for (int octave = 0; octave < std::clamp(octaves, 1, MaxOctaves); ++octave) {
        sum += amplitude * Noise2D((x * scale) * frequency, (z * scale) * frequency, seed);
        total += amplitude;
        amplitude *= persistence;
        frequency *= lacunarity;
        seed += OctaveSeedStep;
    }
    // Dividing by the summed amplitudes, 1.75 for three octaves at persistence 0.5, brings the sum
    // back to between 0 and 1.
    return total > 0 ? sum / total : 0.5;
}

// The low half of the mixed bits gives X and the high half Z. Seed 0 stays 0 and so gives no
// offset.
Offset SeedOffset(std::uint32_t seed) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return {(seed & 0xFFFF) * 0.071, (seed >> 16) * 0.093};
}

double InverseLerp(double from, double to, double value) {
    return std::abs(to - from) < 1e-7 ? 0 : Clamp01((value - from) / (to - from));
}

}  // namespace quarne::terrain::ValueNoise
