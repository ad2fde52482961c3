#pragma once

#include "engine/landscape/height_field.hpp"
#include "engine/physics/bullet/convex.hpp"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <array>

namespace quarne::engine {

using Triangle = std::array<btVector3, 3>;

/// A height field in its own space. Bullet's own misses rays along its border, which is where tiles meet.
class HeightFieldShape final : public btConcaveShape {
public:
    /// An empty field has no triangles.
    explicit HeightFieldShape(Asset<HeightField> heights);

    /// Hits only from above.
    std::optional<Impact> Raycast(const btVector3& from, const btVector3& motion) const;

    /// Visits at least the triangles that reach into the region. They face up.
    void ForEachTriangle(const Region& region, auto&& visit) const {
        const auto cells = CellsIn(region);
        for (int z = cells.First.y; z <= cells.Last.y; ++z) {
            for (int x = cells.First.x; x <= cells.Last.x; ++x) {
                for (const auto& triangle : TrianglesOf(x, z)) {
                    if (SpansHeights(triangle, region))
                        visit(triangle);
                }
            }
        }
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override;
    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override;
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return noScaling; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "HeightField"; }

private:
    struct CellRange {
        Int2 First{0};
        Int2 Last{-1};
    };

    CellRange CellsIn(const Region& region) const;
    std::array<Triangle, 2> TrianglesOf(int x, int z) const;
    static bool SpansHeights(const Triangle& triangle, const Region& region);

    Asset<HeightField> field;
    Region bounds{{0, 0, 0}};
    glm::dvec2 cellSize{1};
    btVector3 noScaling{1, 1, 1};
};

}  // namespace quarne::engine
