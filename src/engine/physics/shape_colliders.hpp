/*
 * Colliders that each hold one shape and hand it to the base class by value through GetShape.
 * Their setters store the new dimensions before they call Rebuild, so a GetShape made during the
 * rebuild already gives the new ones. Describe lists the base's fields first and then the
 * dimensions; it works on the fields directly and does not rebuild anything itself.
 */
#pragma once

#include "engine/physics/collider.hpp"

namespace quarne::engine {

class BoxCollider final : public Collider {
public:
    void SetSize(Vec3 size) {
        box = {size};
        Rebuild();
    }

    static void Describe(auto& self, auto& json) {
        Collider::Describe(self, json);
        json.Field(self.box.Size, "size");
    }

private:
    Shape GetShape() const override { return box; }

    Box box;
};

class SphereCollider final : public Collider {
public:
    void SetRadius(float radius) {
        sphere = {radius};
        Rebuild();
    }

    static void Describe(auto& self, auto& json) {
        Collider::Describe(self, json);
        json.Field(self.sphere.Radius, "radius");
    }

private:
    Shape GetShape() const override { return sphere; }

    Sphere sphere;
};

// Not final, unlike the box and sphere colliders, so other colliders can derive from it.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return capsule.Radius; }
    float Height() const { return capsule.Height; }
    void SetSize(Capsule size) {
        capsule = size;
        Rebuild();
    }

    static void Describe(auto& self, auto& json) {
        Collider::Describe(self, json);
        json.Field(self.capsule.Radius, "radius");
        json.Field(self.capsule.Height, "height");
    }

private:
    Shape GetShape() const override { return capsule; }

    Capsule capsule;
};

}  // namespace quarne::engine
