#pragma once

#include "bake/common/picture.hpp"

/// Seamless pictures of the ground from above. They hold no large features, which would show as a pattern when
/// repeated; the terrain's shader adds those.
namespace quarne::bake {

Picture PaintGrass();
Picture PaintDirt();
Picture PaintRock();
Picture PaintSand();
Picture PaintRoad();
Picture PaintForestFloor();
Picture PaintSnow();

}  // namespace quarne::bake
