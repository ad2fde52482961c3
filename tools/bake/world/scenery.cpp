/*
 * Lists every prop of the world: houses and landmarks at fixed places, then plants and stones
 * scattered by chance. The scattering walks a grid over the whole world and lets the surface,
 * height and slope of one random place in each cell decide what, if anything, stands there. What
 * was placed by hand skips these tests, and scattered props keep clear of it.
 */
#include "bake/world/scenery.hpp"

#include "bake/world/geography.hpp"

#include <optional>

namespace quarne::bake {
namespace {

using namespace geography;

/// Each cell of this size holds one prop at most.
constexpr float CellMeters = 9;
constexpr float SpawnClearing = 26;
// Must stay below the 16 m at which the relief stops measuring the distance to the road, or no
// place would ever count as free.
constexpr float RoadVerge = 6;
constexpr float HouseYard = 10;
constexpr float SteepestFooting = 0.85f;
/// Woods far from the spawn point can fill the whole streaming range, so they are thinner than its groves.
constexpr float WildWoodDensity = 0.3f;

constexpr LandNoise Conifers{.Seed = 21, .Size = 260};

/// Placed by hand, to frame the first view.
constexpr std::array Landmarks = {
    PlacedProp{Prop::Oak, {-19, 13}},     PlacedProp{Prop::Birch, {21, 24}},   PlacedProp{Prop::Birch, {27, 20}},
    PlacedProp{Prop::Boulder, {-11, 43}}, PlacedProp{Prop::Rock, {-7.5f, 41}}, PlacedProp{Prop::Bush, {-14, 9}},
    PlacedProp{Prop::Bush, {16, 19}},     PlacedProp{Prop::Rock, {8, 11}},     PlacedProp{Prop::Pine, {-67, 124}},
    PlacedProp{Prop::Pine, {-57, 120}},   PlacedProp{Prop::Oak, {102, -10}},   PlacedProp{Prop::Birch, {123, 33}},
};

struct Odds {
    Surface Ground;
    Prop Kind;
    float PerCell;
};

/// In the woods an oak stands for whichever tree suits the site.
constexpr std::array PropOdds = {
    Odds{Surface::Forest, Prop::Oak, 0.42f},     Odds{Surface::Forest, Prop::Bush, 0.04f},
    Odds{Surface::Forest, Prop::Rock, 0.008f},   Odds{Surface::Grass, Prop::Oak, 0.012f},
    Odds{Surface::Grass, Prop::Bush, 0.018f},    Odds{Surface::Grass, Prop::Rock, 0.006f},
    Odds{Surface::Grass, Prop::Boulder, 0.002f}, Odds{Surface::Sand, Prop::Rock, 0.02f},
    Odds{Surface::Sand, Prop::Boulder, 0.008f},  Odds{Surface::Rock, Prop::Boulder, 0.02f},
};

// Uses up the roll along the table's rows for this ground. In a forest, 0.43 is past the oak's
// 0.42 and falls to the bush; from 0.468 on, the cell stays empty.
std::optional<Prop> Draw(Surface ground, float roll) {
    for (const auto& odds : PropOdds) {
        roll -= odds.Ground == ground ? odds.PerCell : 0;
        if (roll < 0)
            return odds.Kind;
    }
    return std::nullopt;
}

/// Pines take the heights and the land beyond the lake, and birches the damp ground.
Prop TreeFor(Place place, float height, float roll) {
    const float northness = Ramp(Lake.Center.y, Lake.Center.y + Lake.Radii.y, place.y);
    if (roll < Ramp(6, 34, height) + 0.7f * northness + 0.45f * Conifers.Rolling(place))
        return Prop::Pine;
    // Rolls too high for a pine are shared out by height: 0.5 gives a birch at 2 m but an oak at 8
    // m.
    return roll > Mix(0.4f, 0.8f, Ramp(2, 8, height)) ? Prop::Birch : Prop::Oak;
}

std::vector<PlacedProp> Houses() {
    std::vector<PlacedProp> houses;
    for (const auto& village : Villages) {
        // The count runs on across villages. With nine plots each, the first village begins with a
        // cottage and the second with a house.
        for (const auto& plot : Plots)
            houses.push_back({houses.size() % 2 == 0 ? Prop::Cottage : Prop::House, village.Center + plot});
    }
    return houses;
}

bool IsFree(Place place, const Relief& relief, const std::vector<PlacedProp>& placedByHand) {
    return glm::length(place) > SpawnClearing && relief.DistanceToRoad(place) > RoadVerge &&
           std::ranges::none_of(placedByHand,
                                [&](const auto& prop) { return glm::distance(prop.Foot, place) < HouseYard; });
}

}  // namespace

std::vector<PlacedProp> PlaceScenery(const Relief& relief, const GroundCover& cover) {
    auto placedByHand = Houses();
    placedByHand.insert(placedByHand.end(), Landmarks.begin(), Landmarks.end());

    // A copy, so that IsFree searches only the few props placed by hand and not the growing list.
    auto props = placedByHand;
    // Cut to 910 cells, which leaves the last 2 m along the far edges empty.
    constexpr int Cells = static_cast<int>(WorldEdge / CellMeters);
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const auto roll = [&](std::uint32_t seed) { return Chance(column, row, seed); };
            // Keeps 15 % of the cell free on each side, so props in neighbouring cells stand at
            // least 2.7 m apart.
            const auto place = (Place(column, row) + 0.15f + 0.7f * Place(roll(1), roll(2))) * CellMeters - Spawn;
            const auto site = cover.SiteAt(place);
            const auto ground = cover.SurfaceAt(place);
            const float density =
                ground == Surface::Forest ? Mix(1, WildWoodDensity, Ramp(330, 450, glm::length(place))) : 1;
            // Dividing by the density stretches the roll and so shrinks all odds alike: at 0.3, an
            // oak's 0.42 becomes 0.126.
            const auto kind = Draw(ground, roll(3) / density);
            // The search through the hand-placed props comes last, after the cheap tests. Oaks
            // drawn on grass go through TreeFor as well, so a lone tree may also be a pine or a
            // birch.
            if (kind && site.Height > 0 && site.Slope < SteepestFooting && IsFree(place, relief, placedByHand))
                props.push_back({kind == Prop::Oak ? TreeFor(place, site.Height, roll(4)) : *kind, place});
        }
    }
    return props;
}

}  // namespace quarne::bake
