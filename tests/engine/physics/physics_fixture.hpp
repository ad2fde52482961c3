/*
 * Gives physics tests an engine of their own with helpers that fill it with boxes and terrain
 * tiles. Heights come from a function of x and z in the tile's own metres, and the tile's origin
 * is added by moving its object.
 */
#pragma once

#include "engine/landscape/height_field.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/shape_colliders.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::engine {

using Relief = std::function<float(float x, float z)>;

/// 64 m square, with a sample every metre and heights up to 200 m.
inline Asset<HeightField> MakeHeights(const Relief& heightAt) {
    // 65 samples bound 64 intervals of one metre.
    constexpr int Resolution = 65;
    constexpr Vec3 Size(64, 200, 64);
    std::vector<float> heights;
    for (float z = 0; z < Resolution; ++z) {
        // Rows follow z, with x running fastest. Samples are fractions of the full height: 50 m is
        // stored as 0.25.
        for (float x = 0; x < Resolution; ++x)
            heights.push_back(heightAt(x, z) / Size.y);
    }
    return std::make_shared<HeightField>(Resolution, heights, Size);
}

// Stays between 6.5 and 13.5 m, well inside the range that can be stored.
inline float Hills(float x, float z) {
    return 10 + 2 * std::sin(x * 0.25f) + 1.5f * std::cos(z * 0.3f + x * 0.1f);
}

class PhysicsTest : public testing::Test {
protected:
    TerrainCollider& AddTerrain(const Relief& heightAt, Vec3 origin = {}) {
        auto& terrain = engine.Create("Terrain").Add<TerrainCollider>();
        terrain.Object().SetPosition(origin);
        terrain.SetHeights(MakeHeights(heightAt));
        return terrain;
    }

    BoxCollider& AddBox(Vec3 center, Vec3 size, Quat rotation = NoRotation) {
        auto& box = engine.Create("Box").Add<BoxCollider>();
        box.Object().SetPose(center, rotation);
        box.Object().SetLocalScale(size);
        return box;
    }

    // An error logged during a test fails it, even if its own checks pass.
    void TearDown() override { EXPECT_EQ(engine.Log.Errors(), std::vector<std::string>()); }

    // Declared before the reference below, which is initialised from it.
    tests::TestEngine engine;
    Physics& physics = engine.Service<Physics>();
};

}  // namespace quarne::engine
