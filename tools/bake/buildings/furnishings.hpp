#pragma once

#include "bake/buildings/piece.hpp"

/// What has a front shows it to -Z, and so to a player who looks north.
namespace quarne::bake {

Piece BuildTable();
Piece BuildChest();
Piece BuildLamp();
Piece BuildStone();
Piece BuildSpruce();
Piece BuildWaystone();

}  // namespace quarne::bake
