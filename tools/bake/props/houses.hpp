#pragma once

#include "bake/common/facets.hpp"

/// The door looks along +Z. The plinth goes deep, so that a house may stand on a slope.
namespace quarne::bake {

MeshBuilder BuildHouse(Detail detail);
MeshBuilder BuildCottage(Detail detail);

}  // namespace quarne::bake
