/*
 * Makes patterns that repeat every 1 by hashing grid cells whose coordinates wrap at the edge. The
 * noise blends slopes from the corners of a cell, octave upon octave, while the mosaic looks for
 * the nearest of the points scattered one to a cell. Neither keeps any state between calls.
 */
#include "bake/common/tileable_noise.hpp"

#include "bake/common/dice.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace quarne::bake {
namespace {

std::uint32_t CellId(glm::ivec2 cell, glm::ivec2 period, std::uint32_t seed) {
    // `%` keeps the sign, so -1 with a period of 8 becomes -1 + 8 = 7, the same cell as at the far
    // edge.
    const glm::uvec2 wrapped = (cell % period + period) % period;
    return Scramble(wrapped.x + Scramble(wrapped.y + Scramble(seed)));
}

/// Two fractions from the two halves of an id.
glm::vec2 PointOf(std::uint32_t id) {
    return {ToFraction(id), ToFraction(id << 16)};
}

float Octave(glm::vec2 point, glm::ivec2 period, std::uint32_t seed) {
    const auto scaled = point * glm::vec2(period);
    const auto cell = glm::floor(scaled);
    const auto within = scaled - cell;
    const auto slopeFrom = [&](glm::vec2 corner) {
        return glm::dot(PointOf(CellId(cell + corner, period, seed)) * 4.0f - 2.0f, within - corner);
    };
    // Flat at 0 and at 1, so neighbouring cells join without a crease.
    const auto blend = within * within * (3.0f - 2.0f * within);
    return glm::mix(glm::mix(slopeFrom({0, 0}), slopeFrom({1, 0}), blend.x),
                    glm::mix(slopeFrom({0, 1}), slopeFrom({1, 1}), blend.x), blend.y);
}

}  // namespace

float TileableNoise::operator()(glm::vec2 point) const {
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < Octaves; ++octave) {
        // Doubling keeps the frequency whole, so the finer octaves repeat every 1 too.
        sum += strength * Octave(point, Frequency << octave, Scramble(Seed) + octave);
        strength *= Persistence;
    }
    return sum;
}

MosaicCell MosaicAt(glm::vec2 point, glm::ivec2 cellCount, std::uint32_t seed) {
    const auto scaled = point * glm::vec2(cellCount);
    MosaicCell nearest;
    float closest = 9;
    float runnerUp = 9;
    for (int index = 0; index < 9; ++index) {
        const auto cell = glm::ivec2(glm::floor(scaled)) + glm::ivec2(index % 3, index / 3) - 1;
        const auto id = CellId(cell, cellCount, seed);
        const auto offset = scaled - glm::vec2(cell) - PointOf(id);
        const float distance = glm::length(offset);
        // Has to come before `closest` changes: with 0.5 and 0.9 so far, a distance of 0.3 makes
        // 0.5 the runner-up, for a `Depth` of 0.2.
        runnerUp = std::min(runnerUp, std::max(distance, closest));
        if (distance < closest) {
            closest = distance;
            nearest = {.Id = Scramble(id), .Offset = offset};
        }
    }
    nearest.Depth = runnerUp - closest;
    return nearest;
}

}  // namespace quarne::bake
