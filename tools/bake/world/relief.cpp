/*
 * Computes the height of the land and the nearest water at any place from noise and the hand-drawn
 * plan. The nearest shore comes first: its sign chooses between a bed under water and land, and
 * its distance fades in hills and mountains, so both meet at height 0 on the waterline. Villages
 * are then levelled, high summits bent down, and last of all the road is laid over the result.
 */
#include "bake/world/relief.hpp"

#include "bake/world/geography.hpp"

#include <glm/common.hpp>

namespace quarne::bake {
namespace {

using namespace geography;

/// How far from the water the land reaches its full height.
constexpr float ValleyWidth = 210;
/// How far from the sea the northern range does.
constexpr float CoastalPlainWidth = 800;
constexpr float RoadShoulder = 16;
constexpr float RiverSpeed = 0.6f;

constexpr LandNoise Hills{.Seed = 1, .Size = 430, .Octaves = 4};
constexpr LandNoise Hummocks{.Seed = 2, .Size = 46, .Octaves = 2};
constexpr LandNoise Ranges{.Seed = 3, .Size = 950, .Octaves = 6};
constexpr LandNoise Crags{.Seed = 4, .Size = 130, .Octaves = 4};
constexpr LandNoise Gullies{.Seed = 7, .Size = 42, .Octaves = 2};
constexpr LandNoise Bays{.Seed = 5, .Size = 900, .Octaves = 5};
constexpr LandNoise Coves{.Seed = 6, .Size = 85, .Octaves = 2};

/// Roughly the metres to the sea, before its bays are cut; negative out on it.
float Inland(Place place) {
    // A square with rounded corners, for the places where the oval is too large. Its straight
    // sides run 2346 + 900 = 3246 m from the middle of the world, which leaves 850 m of sea before
    // the edge at 4096.
    constexpr float CornerRadius = 900;
    constexpr float StraightReach = WorldEdge / 2 - OpenSeaWidth - CornerRadius;
    const Place beyond = glm::abs(place + Spawn - WorldEdge / 2) - StraightReach;
    return std::min(-Mainland.Distance(place), CornerRadius - glm::length(glm::max(beyond, 0.0f)));
}

float Lowland(Place place) {
    // Squaring keeps low ground wide and makes hills stand out. Where the noise is 0, this adds 25
    // m far out but only 7.5 m near the spawn point.
    const float hills = 0.5f + 0.5f * Hills.Rolling(place);
    const float wildness = Mix(0.3f, 1, Ramp(120, 700, glm::length(place)));
    return 3.5f + 100 * hills * hills * wildness + 1.6f * Hummocks.Rolling(place);
}

/// The peaks that frame the spawn point, and behind them the range that fills the north.
float Mountains(Place place) {
    float height = 0;
    for (const auto& peak : Peaks) {
        const float rise = std::max(0.0f, 1 - peak.Foot.Reach(place));
        // Blends a hollow flank with a straighter one. In the middle both are 1, so the peak gets
        // its full height before the crags scale it.
        height += peak.Height * Mix(rise * rise, rise * Ramp(-0.1f, 0.25f, rise), 0.45f);
    }
    if (height > 0)
        height *= 0.62f + 0.62f * Crags.Ridged(place);
    // The range starts farther north away from the middle: at y 600 for x 0, but at y 720 for x
    // 1000.
    if (const float north = Ramp(600, 1500, place.y - 0.12f * std::abs(place.x)); north > 0) {
        const float ridges = Ranges.Ridged(place);
        height += north * Ramp(0, CoastalPlainWidth, Inland(place)) * 290 * ridges * ridges;
    }
    if (const float ruggedness = Ramp(15, 70, height); ruggedness > 0)
        height += ruggedness * 15 * (Gullies.Ridged(place) - 0.5f);
    return height;
}

float Bed(const Shore& shore) {
    const float out = -shore.Distance;
    switch (shore.Body) {
    case WaterBody::Lake: return -0.07f * out - 5 * Ramp(8, 45, out);
    case WaterBody::River: return -0.07f * out - 1.6f * Ramp(2, RiverHalfWidth, out);
    case WaterBody::Sea: break;
    }
    return -std::min(0.05f * out, 45.0f);
}

/// Bends the highest summits down instead of cutting them off.
float UnderCeiling(float height) {
    constexpr float Knee = 230;
    constexpr float Room = HighestHeight - Knee;
    // The excess is squeezed into the 74 m left above the knee: 304 becomes 230 + 74 * 74 / 148 =
    // 267. The curve leaves the knee at its old steepness, so no crease shows.
    const float excess = std::max(0.0f, height - Knee);
    return height - excess + Room * excess / (Room + excess);
}

}  // namespace

// The river's reach of 258 m matches the limit in NearestShore, where 210 + 24 is measured from
// the bank and not from the middle.
Relief::Relief() : river(River, ValleyWidth + 2 * RiverHalfWidth), road(Road, RoadShoulder) {}

float Relief::HeightAt(Place place) const {
    const float natural = NaturalHeightAt(place);
    const auto approach = road.From(place);
    if (approach.Distance >= RoadShoulder)
        return natural;
    // Taking the height at the nearest point of the road's line makes the road level from side to
    // side. From 2.4 m to 16 m it blends back into the land.
    return Mix(NaturalHeightAt(approach.Nearest), natural, Ramp(RoadHalfWidth, RoadShoulder, approach.Distance));
}

Shore Relief::NearestShore(Place place) const {
    Shore nearest{WaterBody::Sea, Inland(place) + 420 * Bays.Rolling(place)};
    const auto consider = [&](const Shore& shore) { nearest = shore.Distance < nearest.Distance ? shore : nearest; };

    const auto approach = river.From(place);
    const float lake = Lake.Distance(place);
    if (std::min(lake, approach.Distance - RiverHalfWidth) < ValleyWidth + RiverHalfWidth) {
        const float coves = Coves.Rolling(place);
        // The larger value cuts the island out of the lake: its middle counts as 15 m inland, give
        // or take the coves.
        consider({WaterBody::Lake, std::max(lake + 20 * coves, 5 * coves - Island.Distance(place))});
        // The river's line begins inside the lake. Leaving it out deeper in keeps its flow and
        // shallow bed from showing there.
        if (lake > -RiverHalfWidth)
            consider(
                {WaterBody::River, approach.Distance - RiverHalfWidth + 6 * coves, approach.Direction * RiverSpeed});
    }
    return nearest;
}

float Relief::NaturalHeightAt(Place place) const {
    const auto shore = NearestShore(place);
    if (shore.Distance <= 0)
        return Bed(shore);

    // Climbs quickly and then flattens out below 2.4 m: 26 m inland it has reached 1.2 m.
    const float beach = 2.4f * shore.Distance / (shore.Distance + 26);
    float height = Mix(beach, Lowland(place), Ramp(4, ValleyWidth, shore.Distance)) +
                   Mountains(place) * Ramp(4, ValleyWidth * 0.4f, shore.Distance);
    height += 4 * Ramp(0.8f, 0, Island.Reach(place)) + 3 * Ramp(1, 0, Knoll.Reach(place));
    for (const auto& village : Villages)
        height = Mix(height, village.Height,
                     Ramp(2.2f * VillageRadius, 0.8f * VillageRadius, glm::distance(place, village.Center)) *
                         Ramp(0, 30, shore.Distance));
    return UnderCeiling(height);
}

}  // namespace quarne::bake
