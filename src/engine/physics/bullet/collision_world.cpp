/*
 * Ties the scene's colliders to a Bullet dynamics world. Bullet's objects lead back to their
 * CollisionBody through the user pointer, which traversal and pair filtering rely on.
 * FollowObjects carries object poses in; Simulate then hands over the state of the dynamic bodies,
 * steps once and takes the results back.
 */
#include "engine/physics/bullet/collision_world.hpp"

#include "engine/physics/collider.hpp"

namespace quarne::engine {

CollisionWorld::CollisionWorld() {
    dynamics.setGravity({0, 0, 0});  // Each body brings its own.
    // Bullet now refreshes bounds by itself only for active bodies, so a body moved in another way
    // needs RefreshBounds.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
}

void CollisionWorld::Add(CollisionBody& body) {
    dynamics.addRigidBody(&body.Native());
    // Whether a body is dynamic is read only on adding, so one that changes kind must be removed
    // and added again.
    if (body.IsDynamic())
        dynamicBodies.push_back(&body);
}

void CollisionWorld::Remove(CollisionBody& body) {
    dynamics.removeRigidBody(&body.Native());
    std::erase(dynamicBodies, &body);
}

void CollisionWorld::RefreshBounds(CollisionBody& body) {
    dynamics.updateSingleAabb(&body.Native());
}

void CollisionWorld::FollowObjects() {
    // Backwards, because a body that is rescaled swaps places with the last one.
    const auto& objects = dynamics.getCollisionObjectArray();
    for (int index = objects.size() - 1; index >= 0; --index)
        static_cast<CollisionBody*>(objects[index]->getUserPointer())->FollowObject();
}

void CollisionWorld::Simulate(double seconds) {
    for (auto* body : dynamicBodies)
        body->BeforeStep();
    // With zero substeps Bullet advances by the given time in one go, instead of saving up time
    // for fixed steps.
    dynamics.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (auto* body : dynamicBodies) {
        body->AfterStep();
        RefreshBounds(*body);
    }
}

CollisionBody& CollisionWorld::BodyOf(const btBroadphaseProxy& proxy) {
    return *static_cast<CollisionBody*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
}

bool CollisionWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& one = BodyOf(*first);
    const auto& other = BodyOf(*second);
    return (one.IsDynamic() || other.IsDynamic()) && one.Owner().AttachedBody() != other.Owner().AttachedBody();
}

}  // namespace quarne::engine
