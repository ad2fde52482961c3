#pragma once

#include "engine/assets/asset.hpp"
#include "engine/physics/query.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <variant>

namespace quarne::engine {

class CollisionBody;
class HeightField;
class RigidBody;

/// A solid shape that follows its object. It takes part in physics while it is active and enabled.
class Collider : public Component {
public:
    struct Box {
        Vec3 Size{1};
    };
    struct Sphere {
        float Radius = 0.5f;
    };
    /// Upright; the height includes both caps.
    struct Capsule {
        float Radius = 0.5f;
        float Height = 2;
    };
    struct Terrain {
        Asset<HeightField> Heights;
    };
    /// In the object's own space, before its scale.
    using Shape = std::variant<Box, Sphere, Capsule, Terrain>;

    ~Collider() override;

    /// A trigger stops nothing, and only queries that ask for triggers see it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The rigid body on this object or the nearest one above it.
    RigidBody* AttachedBody() const;

    /// Casts against this collider alone, where its object is now.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    static void Describe(auto& self, auto& json) {
        json.Field(self.center, "center");
        json.Field(self.trigger, "isTrigger");
    }

protected:
    Collider();

    virtual Shape GetShape() const = 0;
    /// Call after a change to what `GetShape` returns.
    void Rebuild();
    /// Brings the shape to the object's present pose.
    void FollowObject();

    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }

private:
    friend class CollisionBody;
    friend class RigidBody;

    Vec3 center{0};
    bool trigger = false;
    std::unique_ptr<CollisionBody> body;
};

}  // namespace quarne::engine
