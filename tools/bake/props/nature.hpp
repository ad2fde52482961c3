#pragma once

#include "bake/common/facets.hpp"

/// Each stands on its origin and reaches a little below it, so that it does not float on a slope.
namespace quarne::bake {

MeshBuilder BuildPine(Detail detail);
MeshBuilder BuildOak(Detail detail);
MeshBuilder BuildBirch(Detail detail);
MeshBuilder BuildBush(Detail detail);
MeshBuilder BuildBoulder(Detail detail);
MeshBuilder BuildRock(Detail detail);

}  // namespace quarne::bake
