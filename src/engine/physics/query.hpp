#pragma once

#include "engine/scene/math.hpp"

#include <cstdint>

namespace quarne::engine {

class Collider;
class SceneObject;

/// One bit for each layer that scene objects can be on.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask Layers = AllLayers;
    bool IncludeTriggers = false;
    /// Colliders on this object and below it are passed over.
    const SceneObject* Ignored = nullptr;

    bool Accepts(const Collider& collider) const;
};

/// Where a ray or a moving shape first touched a collider. The pointer holds until the end of the frame.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Vec3 Point{0};
    /// Points out of the collider.
    Vec3 Normal = Up;
    /// How far the ray or the shape travelled.
    float Distance = 0;
};

}  // namespace quarne::engine
