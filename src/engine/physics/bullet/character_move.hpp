#pragma once

#include "engine/physics/bullet/convex.hpp"
#include "engine/physics/character_controller.hpp"

#include <array>

namespace quarne::engine {

class CollisionWorld;

struct MoveOutcome {
    /// The lowest point of the capsule.
    btVector3 Feet;
    Touches Touched;
    std::array<ControllerHit, 8> Hits;
    std::size_t HitCount = 0;
};

/// Works out where a move of the controller ends, without changing anything.
MoveOutcome MoveCharacter(CollisionWorld& world, const CharacterController& controller, const btVector3& feet,
                          const btVector3& motion);

}  // namespace quarne::engine
