/*
 * Answers spatial queries and steps the simulation. Each query syncs the world if needed, lets the
 * broadphase pick bodies by bounds and filter, then tests those exactly. Casts keep the earliest
 * impact, since bodies arrive in no useful order.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/bullet/collision_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::engine {

bool QueryFilter::Accepts(const Collider& collider) const {
    const auto& object = collider.Object();
    // A collider must pass all three tests: its layer is in the mask, triggers are wanted if it is
    // one, and it lies outside the ignored object's tree.
    return (Layers & LayerBit(object.Layer())) != 0 && (IncludeTriggers || !collider.IsTrigger()) &&
           !(Ignored && object.IsWithin(*Ignored));
}

Physics::Physics(Engine& owner)
    : engine(owner), world(std::make_unique<CollisionWorld>()),
      stepping(owner.On(FramePhase::PhysicsStep).Subscribe([this] { Step(); })) {}

Physics::~Physics() = default;

void Physics::SyncTransforms() {
    syncedFrame = engine.Time().Frame;
    world->FollowObjects();
}

CollisionWorld& Physics::SyncedWorld() {
    // Objects that move after this frame's sync are seen at their old place, unless their collider
    // follows them itself or a rebuild clears the frame.
    if (syncedFrame != engine.Time().Frame)
        SyncTransforms();
    return *world;
}

void Physics::Step() {
    if (!world->HasDynamicBodies())
        return;
    // Syncs even if a query already did so this frame, because objects may have moved since and
    // the step needs their present poses.
    SyncTransforms();
    world->Simulate(FrameTime::PhysicsStep);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    const auto from = ToBullet(ray.Origin);
    // The direction must have unit length, as the fraction is later multiplied by the maximum
    // distance alone.
    const auto motion = ToBullet(ray.Direction) * maxDistance;
    std::optional<Impact> first;
    SyncedWorld().ForEachBody(Region(from).Swept(motion), filter,
                              [&](const CollisionBody& body) { KeepEarlier(first, body.Raycast(from, motion)); });
    return ToHit(first, maxDistance);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              const QueryFilter& filter) {
    const btSphereShape sphere(radius);
    // Convex keeps only a pointer to the shape, so the sphere has to outlive the mover.
    const Convex mover(sphere, ToBullet(ray.Origin));
    const auto motion = ToBullet(ray.Direction) * maxDistance;
    std::optional<Impact> first;
    SyncedWorld().ForEachBody(mover.Bounds().Swept(motion), filter,
                              [&](const CollisionBody& body) { KeepEarlier(first, body.Sweep(mover, motion)); });
    return ToHit(first, maxDistance);
}

bool Physics::CheckSphere(Vec3 center, float radius, const QueryFilter& filter) {
    const btSphereShape sphere(radius);
    const Convex probe(sphere, ToBullet(center));
    bool touches = false;
    SyncedWorld().ForEachBody(probe.Bounds(), filter,
                              [&](const CollisionBody& body) { touches = touches || body.Overlaps(probe); });
    return touches;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const QueryFilter& filter) {
    const SharpBox box(ToBullet(halfExtents));
    const Convex probe(box, btTransform(ToBullet(rotation), ToBullet(center)));
    std::vector<Collider*> found;
    SyncedWorld().ForEachBody(probe.Bounds(), filter, [&](const CollisionBody& body) {
        // The bounds of a turned box are larger than the box, so bodies near its corners may be
        // visited without touching it.
        if (body.Overlaps(probe))
            found.push_back(&body.Owner());
    });
    return found;
}

}  // namespace quarne::engine
