#pragma once

#include "engine/physics/bullet/collision_body.hpp"

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace quarne::engine {

/// All enabled colliders, sorted by where they are, and the simulation of the dynamic ones.
class CollisionWorld {
public:
    CollisionWorld();

    void Add(CollisionBody& body);
    void Remove(CollisionBody& body);
    void RefreshBounds(CollisionBody& body);
    void FollowObjects();

    bool HasDynamicBodies() const { return !dynamicBodies.empty(); }
    void Simulate(double seconds);

    /// Visits the bodies that the filter accepts and whose bounds reach into the region.
    template <class Visit>
    void ForEachBody(const Region& region, const QueryFilter& filter, Visit visit) {
        struct Visitor final : btBroadphaseAabbCallback {
            Visitor(const QueryFilter& wanted, Visit& action) : Filter(wanted), Action(action) {}
            bool process(const btBroadphaseProxy* proxy) override {
                if (const auto& body = BodyOf(*proxy); Filter.Accepts(body.Owner()))
                    Action(body);
                return true;
            }
            const QueryFilter& Filter;
            Visit& Action;
        } visitor(filter, visit);
        broadphase.aabbTest(region.Min, region.Max, visitor);
    }

private:
    /// Lets a dynamic body collide with everything but the other colliders that it carries.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    static CollisionBody& BodyOf(const btBroadphaseProxy& proxy);

    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<CollisionBody*> dynamicBodies;
};

}  // namespace quarne::engine
