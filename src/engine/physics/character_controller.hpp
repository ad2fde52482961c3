#pragma once

#include "engine/physics/shape_colliders.hpp"

namespace quarne::engine {

/// Something that a character ran into, or stands on.
struct ControllerHit {
    Collider* HitCollider = nullptr;
    Vec3 Point{0};
    Vec3 Normal = Up;
    /// Where the character was heading when it touched.
    Vec3 MoveDirection{0};
};

/// On which sides the character touched something during a move.
struct Touches {
    bool Sides = false;
    bool Above = false;
    /// Only ground that it can stand on counts.
    bool Below = false;

    bool operator==(const Touches&) const = default;
};

/// An upright capsule that is moved by hand: it slides along walls, climbs steps and keeps to the ground downhill.
/// It applies no gravity and ignores the object's scale. A new one is 1.8 m tall with its feet at the object's origin.
///
/// Terrain carries it by the point under its feet, so that its height is the terrain's own also on a slope.
class CharacterController final : public CapsuleCollider {
public:
    /// The highest ledge that it walks up, and the deepest drop that it follows without leaving the ground.
    float StepOffset = 0.3f;
    /// In degrees. It cannot walk up anything steeper, and slides off it when moved downwards, unless it is terrain.
    float SlopeLimit = 50;
    /// How deep it may be inside something before a move pushes it out.
    float SkinWidth = 0.02f;

    /// Raised after a move, once for each thing touched.
    base::Signal<ControllerHit> Hit;

    CharacterController();

    /// Moves the object by as much of `motion` as fits. Does nothing while disabled. Allocates nothing.
    Touches Move(Vec3 motion);
    /// Whether the last move ended on ground that it can stand on.
    bool IsGrounded() const { return grounded; }

    static void Describe(auto& self, auto& json) {
        CapsuleCollider::Describe(self, json);
        json.Field(self.StepOffset, "stepOffset");
        json.Field(self.SlopeLimit, "slopeLimit");
        json.Field(self.SkinWidth, "skinWidth");
    }

private:
    bool grounded = false;
    /// Far from the origin a frame's step is close to the spacing of floats, so the rounding is carried along.
    glm::dvec3 exactPosition{0};
};

}  // namespace quarne::engine
