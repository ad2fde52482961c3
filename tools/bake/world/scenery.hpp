#pragma once

#include "bake/world/ground_cover.hpp"

#include <vector>

namespace quarne::bake {

/// The ids of the content catalogue's world objects.
enum class Prop : std::uint32_t { Pine = 2001, Oak, Birch, Bush, Boulder, Rock, House, Cottage };

struct PlacedProp {
    Prop Kind;
    Place Foot;
};

/// The houses, trees and stones of the whole world, sparse enough that only a few hundred are in range at once.
std::vector<PlacedProp> PlaceScenery(const Relief& relief, const GroundCover& cover);

}  // namespace quarne::bake
