/*
 * Decides what covers the ground at a place. The constructor samples the relief on a grid and
 * works out woods and fields there, then fills in the slopes in a second pass, which needs the
 * heights of all neighbours. Queries blend the four sites around a place and add fine noise, but
 * ask the relief itself for the road, which is too narrow for the grid. The relief is held by
 * reference and must outlive the cover.
 */
#include "bake/world/ground_cover.hpp"

#include "bake/world/geography.hpp"

#include <glm/common.hpp>

namespace quarne::bake {
namespace {

using namespace geography;

/// The survey reaches two steps beyond the world, for the map's apron and for slopes.
constexpr int Margin = 2;
// 8192 / 4 steps have 2049 ends, and the margin on both sides makes it 2053.
constexpr int Side = static_cast<int>(WorldEdge / GroundCover::SurveyStep) + 1 + 2 * Margin;

constexpr float BeachHeight = 0.85f;
constexpr float TreeLine = 70;
constexpr float RockLine = 100;
constexpr float SnowLine = 112;
constexpr float CliffSlope = 1;
/// Snow slides off steep faces, so it begins higher up there.
constexpr float SnowLossPerSlope = 16;

constexpr LandNoise Woodland{.Seed = 11, .Size = 210, .Octaves = 3};
constexpr LandNoise Fringe{.Seed = 12, .Size = 9, .Octaves = 2};

float WoodsAt(Place place, float height) {
    float woods = Woodland.Rolling(place) - 0.2f - Ramp(1.5f, 0.9f, Meadow.Reach(place));
    // Taking the larger value lets a grove stand even inside the meadow. On its rim the first term
    // is 0, so there trees stand only where the value so far is above -0.4.
    for (const auto& grove : Groves)
        woods = std::max(woods, 0.35f * (1 - grove.Reach(place)) + 0.15f * std::min(woods + 0.4f, 0.3f));
    for (const auto& village : Villages)
        woods -= Ramp(2 * VillageRadius, VillageRadius, glm::distance(place, village.Center));
    return woods - Ramp(TreeLine * 0.7f, TreeLine * 1.3f, height);
}

// Treats the fields as rectangles, although they are stored as ovals. The result counts survey
// steps to the nearest edge: 17 / 4 = 4.25 in the middle of the first field, and -0.5 at 2 m
// outside it. It stops at -1, so distant ground doesn't pull the blending down.
float TilledAt(Place place) {
    float tilled = -1;
    for (const auto& field : Fields) {
        const auto inside = field.Radii - glm::abs(place - field.Center);
        tilled = std::max(tilled, std::min(inside.x, inside.y) / GroundCover::SurveyStep);
    }
    return tilled;
}

GroundCover::Site Blend(const GroundCover::Site& from, const GroundCover::Site& to, float share) {
    return {Mix(from.Height, to.Height, share), Mix(from.Slope, to.Slope, share), Mix(from.Woods, to.Woods, share),
            Mix(from.Tilled, to.Tilled, share)};
}

}  // namespace

GroundCover::GroundCover(const Relief& surveyed) : relief(surveyed) {
    sites.reserve(std::size_t{Side} * Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const auto place = Place(column - Margin, row - Margin) * SurveyStep - Spawn;
            const float height = relief.HeightAt(place);
            sites.push_back(height < 0 ? Site{.Height = height, .Woods = -1, .Tilled = -1}
                                       : Site{height, 0, WoodsAt(place, height), TilledAt(place)});
        }
    }
    // The difference spans two steps: 4 m of rise over 8 m gives 0.5. In the outermost columns a
    // neighbour belongs to another row, so those slopes mean nothing; the margin keeps them out of
    // any blend within the world.
    for (std::size_t index = Side; index + Side < sites.size(); ++index) {
        const Place rise(sites[index + 1].Height - sites[index - 1].Height,
                         sites[index + Side].Height - sites[index - Side].Height);
        sites[index].Slope = glm::length(rise) / (2 * SurveyStep);
    }
}

// Nothing is clamped here, so the place must lie less than two steps outside the world.
GroundCover::Site GroundCover::SiteAt(Place place) const {
    const auto point = (place + Spawn) / SurveyStep + static_cast<float>(Margin);
    const glm::ivec2 cell = point;
    const auto share = point - Place(cell);
    const auto* corner = &sites[cell.y * Side + cell.x];
    return Blend(Blend(corner[0], corner[1], share.x), Blend(corner[Side], corner[Side + 1], share.x), share.y);
}

Surface GroundCover::SurfaceAt(Place place) const {
    const auto site = SiteAt(place);
    if (site.Height < 0)
        return Surface::Sand;
    // Every border is frayed by the same fine noise.
    const float fringe = Fringe.Rolling(place);
    const float altitude = site.Height + 14 * fringe;
    if (relief.DistanceToRoad(place) < RoadHalfWidth + 0.4f * fringe)
        return Surface::Road;
    if (site.Height < BeachHeight + 0.15f * fringe)
        return Surface::Sand;
    // The first match wins, so snow covers rock. It begins at 112 m on a slope of 1, at 96 m on
    // level ground and at 120 m on a slope of 1.5.
    if (altitude > SnowLine + SnowLossPerSlope * (site.Slope - CliffSlope))
        return Surface::Snow;
    // The slope that bares rock falls with altitude, from 1 at 20 m to 0 at 140 m.
    if (site.Slope + 0.12f * fringe > CliffSlope * Ramp(RockLine * 1.4f, RockLine * 0.2f, altitude))
        return Surface::Rock;
    if (site.Tilled + 0.2f * fringe > 0)
        return Surface::Dirt;
    return site.Woods + 0.05f * fringe > 0 ? Surface::Forest : Surface::Grass;
}

Surface GroundCover::PaintedAt(Place place) const {
    const auto surface = SurfaceAt(place);
    const bool isFarmed = Farmland.Reach(place) < 1;
    // Forest turns to grass in both ovals, but rock only in the farmland. Trees still stand there,
    // since scenery goes by SurfaceAt.
    const bool isOvergrown =
        surface == Surface::Forest ? isFarmed || FarShore.Reach(place) < 1 : surface == Surface::Rock && isFarmed;
    return isOvergrown ? Surface::Grass : surface;
}

}  // namespace quarne::bake
