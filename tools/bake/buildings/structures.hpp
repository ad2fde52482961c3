#pragma once

#include "bake/buildings/piece.hpp"

/// All are 3 m long, so that they fit together.
namespace quarne::bake {

Piece BuildFoundation();
Piece BuildWall();
Piece BuildDoorway();
Piece BuildFence();

}  // namespace quarne::bake
