#pragma once

#include "engine/physics/collider.hpp"

namespace quarne::engine {

/// The very triangles that a terrain tile draws, with their corner at the object's position. Rotation and scale are
/// ignored. It reads the heights in place, so moving it or giving it new ones costs next to nothing.
///
/// Added beside a `TerrainTile`, it takes that tile's heights and follows their changes.
class TerrainCollider final : public Collider {
public:
    const Asset<HeightField>& Heights() const { return terrain.Heights; }
    /// Without heights nothing collides with it.
    void SetHeights(Asset<HeightField> heights);

private:
    void OnCreate() override;
    Shape GetShape() const override { return terrain; }

    Terrain terrain;
};

}  // namespace quarne::engine
