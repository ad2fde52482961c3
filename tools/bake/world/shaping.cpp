/*
 * Sums value noise over several octaves. Each sample finds its lattice cell, blends the random
 * numbers of the cell's four corners, and passes through the caller's shape: unchanged for rolling
 * land, folded for ridges.
 */
#include "bake/world/shaping.hpp"

namespace quarne::bake {
namespace {

// A cast alone rounds towards zero and would merge the cells on both sides of 0; here -0.5 gives
// -1.
int CellOf(float coordinate) {
    const auto whole = static_cast<int>(coordinate);
    return coordinate < static_cast<float>(whole) ? whole - 1 : whole;
}

float Octave(Place point, std::uint32_t seed) {
    const int column = CellOf(point.x);
    const int row = CellOf(point.y);
    const float east = Ramp(0, 1, point.x - static_cast<float>(column));
    const float north = Ramp(0, 1, point.y - static_cast<float>(row));
    const auto along = [&](int line) { return Mix(Chance(column, line, seed), Chance(column + 1, line, seed), east); };
    return 2 * Mix(along(row), along(row + 1), north) - 1;
}

/// Each octave is twice as fine as the last and turned against it, which hides the lattice.
float SumOctaves(const LandNoise& noise, Place place, auto&& shape) {
    auto point = place / noise.Size;
    float sum = 0;
    float total = 0;
    float weight = 1;
    for (int octave = 0; octave < noise.Octaves; ++octave) {
        point = {0.8f * point.x - 0.6f * point.y, 0.6f * point.x + 0.8f * point.y};
        sum += weight * shape(Octave(point, noise.Seed * 16 + octave));
        total += weight;
        weight /= 2;
        point *= 2;
    }
    // Dividing by the weights keeps the range of a single octave: three weigh 1 + 0.5 + 0.25 =
    // 1.75.
    return sum / total;
}

}  // namespace

float LandNoise::Rolling(Place place) const {
    return SumOctaves(*this, place, [](float value) { return value; });
}

float LandNoise::Ridged(Place place) const {
    // Crests lie where the noise crosses zero: 0 gives 1, while 0.5 and -0.5 both give 0.25.
    return SumOctaves(*this, place, [](float value) { return (1 - std::abs(value)) * (1 - std::abs(value)); });
}

}  // namespace quarne::bake
