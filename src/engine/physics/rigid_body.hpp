#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace quarne::engine {

/// Lets gravity and collisions move its object, in the shape of the object's first collider.
class RigidBody final : public Component {
public:
    /// In metres a second.
    Vec3 LinearVelocity{0};
    /// In radians a second.
    Vec3 AngularVelocity{0};
    bool UseGravity = true;

    /// A kinematic body moves only with its object.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// In kilograms.
    float Mass() const { return std::max(mass, MinMass); }

    /// In newton seconds, through the centre of mass.
    void AddImpulse(Vec3 impulse);

    static void Describe(auto& self, auto& json) {
        json.Field(self.mass, "mass");
        json.Field(self.kinematic, "isKinematic");
        json.Field(self.UseGravity, "useGravity");
    }

private:
    static constexpr float MinMass = 0.001f;

    void OnEnable() override { RebuildColliders(); }
    void OnDisable() override { RebuildColliders(); }
    void RebuildColliders();

    float mass = 1;
    bool kinematic = false;
};

}  // namespace quarne::engine
