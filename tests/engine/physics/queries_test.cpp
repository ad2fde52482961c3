/*
 * Checks rays, overlaps, a rigid body and the follow camera against worlds whose answers can be
 * worked out by hand. A test places colliders, asks the physics service and compares the hit, the
 * distance or the list of colliders found. Several then move, disable or destroy an object and ask
 * again, so results must follow the scene rather than the state at creation. A default ray starts
 * at the origin and runs along +z.
 */
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/follow_camera.hpp"
#include "engine/physics/physics_fixture.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"

namespace quarne::engine {
namespace {

TEST_F(PhysicsTest, RaysMeetTheDrawnTerrainAlsoOnBordersAndCorners) {
    const Vec3 origin(8192, -50, 4096);
    // Compressed hills bend sharply between samples, so a hit computed from the smooth function
    // rather than the sampled surface would be off.
    auto& terrain = AddTerrain([](float x, float z) { return Hills(x * 7, z * 5); }, origin);
    for (const float x : {0.0f, 0.25f, 17.0f, 31.75f, 64.0f}) {
        for (const float z : {0.0f, 0.5f, 40.0f, 63.875f, 64.0f}) {
            const Ray ray{origin + Vec3(x, 300, z), Down};
            const float expected = origin.y + terrain.Heights()->Interpolate({x, z});
            // The collider alone and the whole world must give the same answer.
            for (const auto& hit : {terrain.Raycast(ray, 400), physics.Raycast(ray, 400)}) {
                ASSERT_TRUE(hit) << x << ", " << z;
                EXPECT_NEAR(hit->Point.y, expected, 1e-3) << x << ", " << z;
            }
        }
    }
    // One centimetre past the edge there is nothing to hit.
    EXPECT_FALSE(physics.Raycast({origin + Vec3(64.01f, 300, 5), Down}, 400));
    // This ray starts beneath the surface, which is at least 6.5 m above the tile's origin, and
    // passes through it from below.
    EXPECT_FALSE(physics.Raycast({origin + Vec3(5, 0, 5), Up}, 400));
}

TEST_F(PhysicsTest, ALevelRayStopsAtTheFirstRidge) {
    // Samples are taken at whole metres, so comparing floats exactly is sound here. Each ridge is
    // one sample wide and climbs 10 m within 1 m.
    AddTerrain([](float x, float) { return x == 20 || x == 40 ? 10.0f : 0.0f; });
    const auto hit = physics.Raycast({{-30, 5, 9.3f}, Right}, 100);
    ASSERT_TRUE(hit);
    // At a height of 5 the first ridge's face is halfway between 19 and 20, and 19.5 + 30 = 49.5.
    // A 10:1 face has a normal with x = -0.995.
    EXPECT_NEAR(hit->Distance, 49.5f, 1e-3);
    EXPECT_LT(hit->Normal.x, -0.99f);
    EXPECT_FALSE(physics.Raycast({{-30, 5, 9.3f}, Right}, 49));
}

TEST_F(PhysicsTest, ATerrainColliderFollowsItsTileWhenThatIsRefilledAndMoved) {
    auto& tile = engine.Create().Add<TerrainTile>();
    tile.Object().Add<TerrainCollider>();
    // The collider exists before its tile has any heights, and must then simply not be hit.
    EXPECT_FALSE(physics.Raycast({{0, 50, 0}, Down}, 100));

    tile.SetHeights(MakeHeights([](float, float) { return 7.0f; }));
    tile.Object().SetPosition({640, 1, 0});
    // The tile now starts at x = 640, so its old place is empty. In the new one the height is 7 +
    // 1 = 8.
    EXPECT_FALSE(physics.Raycast({{5, 50, 5}, Down}, 100));
    EXPECT_NEAR(physics.Raycast({{645, 50, 5}, Down}, 100).value().Point.y, 8, 1e-4);
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPoseAndScale) {
    auto& object = engine.Create();
    object.SetPose({0, 0, 10}, YawRotation(90));
    object.SetLocalScale({2, 1, 1});
    const auto distanceTo = [&](Collider& collider, const Ray& ray) {
        const auto hit = physics.Raycast(ray, 100).value();
        EXPECT_NEAR(glm::dot(hit.Normal, ray.Direction), -1, 1e-4);
        // Leaves the object bare, so the next shape meets the ray alone.
        collider.Remove();
        return hit.Distance;
    };
    auto& box = object.Add<BoxCollider>();
    // The centre is scaled and turned with the object: 1 becomes 2, and the yaw points it towards
    // -z. The box is thus centred at z = 8 with a half length of 1, so its near face is at 7.
    box.SetCenter({1, 0, 0});
    EXPECT_NEAR(distanceTo(box, {}), 7, 1e-3);
    // The radius of 0.5 grows with the largest scale, 2, to 1 m: 10 - 1 = 9.
    EXPECT_NEAR(distanceTo(object.Add<SphereCollider>(), {}), 9, 1e-3);
    object.SetLocalScale({1, 3, 1});
    // A height of 2 scaled by 3 puts the top at 3, which is 7 below the ray's start.
    EXPECT_NEAR(distanceTo(object.Add<CapsuleCollider>(), {{0, 10, 10}, Down}), 7, 1e-3);
}

TEST_F(PhysicsTest, QueriesPassOverWhatTheFilterExcludesAndWhatIsGone) {
    AddBox({0, 0, 0}, Vec3(1));  // The ray starts inside this one.
    auto& trigger = AddBox({0, 0, 2}, Vec3(1));
    auto& preview = AddBox({0, 0, 4}, Vec3(1));
    auto& own = AddBox({0, 0, 6}, Vec3(1));
    auto& wall = AddBox({0, 0, 8}, Vec3(1));
    trigger.SetTrigger(true);
    preview.Object().SetLayer(2);
    const auto first = [&](const QueryFilter& filter) {
        // A miss becomes an empty hit, whose collider is null.
        return physics.Raycast({}, 100, filter).value_or(RaycastHit()).HitCollider;
    };

    EXPECT_EQ(first({.IncludeTriggers = true}), &trigger);
    EXPECT_EQ(first({}), &preview);
    EXPECT_EQ(first({.Layers = ~LayerBit(2)}), &own);
    EXPECT_EQ(first({.Layers = ~LayerBit(2), .Ignored = &own.Object()}), &wall);

    preview.SetEnabled(false);
    // No frame is stepped afterwards: a destroyed object must be gone for the very next query.
    own.Object().Destroy();
    EXPECT_EQ(first({}), &wall);
    wall.Object().SetPosition({5, 0, 8});
    physics.SyncTransforms();
    // What is left on the ray's path is the box it starts in and a trigger, which the default
    // filter leaves out.
    EXPECT_EQ(first({}), nullptr);
}

TEST_F(PhysicsTest, OverlapsGoByShapeNotByBounds) {
    auto& terrain = AddTerrain([](float, float) { return 1.0f; });
    auto& plank = AddBox({20, 5, 20}, {10, 1, 0.2f}, YawRotation(45));

    // The ground is at 1, so a radius of 0.5 reaches it from 1.49 and misses it by a centimetre
    // from 1.51.
    EXPECT_TRUE(physics.CheckSphere({5, 1.49f, 5}, 0.5f));
    EXPECT_FALSE(physics.CheckSphere({5, 1.51f, 5}, 0.5f));
    EXPECT_TRUE(physics.CheckSphere({5, 1, 5}, 0.5f));
    // The sphere lies wholly inside the plank, touching none of its faces.
    EXPECT_TRUE(physics.CheckSphere({20, 5, 20}, 0.01f));
    // The turned plank runs towards +x and -z. Its bounds reach about 3.6 m from the centre both
    // ways and so contain this box, though the plank passes almost 3 m away.
    EXPECT_EQ(physics.OverlapBox({22, 5, 22}, Vec3(0.5f), NoRotation), std::vector<Collider*>());
    EXPECT_EQ(physics.OverlapBox({22, 5, 18}, Vec3(0.5f), NoRotation), std::vector<Collider*>{&plank});
    EXPECT_EQ(physics.OverlapBox({22, 1, 18}, Vec3(0.5f), NoRotation), std::vector<Collider*>{&terrain});
}

TEST_F(PhysicsTest, ARigidBodyFallsRestsAndAnswersAnImpulseUnlessKinematic) {
    AddTerrain([](float, float) { return 1.0f; });
    auto& crate = AddBox({10.3f, 4, 10.3f}, Vec3(1)).Object();
    auto& body = crate.Add<RigidBody>();
    engine.StepFor(4);
    // The ground at 1 plus half the crate's height. The ray then finds its top at 2, which shows
    // that the collider fell along with the body.
    EXPECT_NEAR(crate.Position().y, 1.5f, 0.03f);
    EXPECT_NEAR(physics.Raycast({{10.3f, 9, 10.3f}, Down}, 20).value().Point.y, 2, 0.03f);

    body.AddImpulse({4, 0, 0});
    engine.StepFor(2);
    EXPECT_GT(crate.Position().x, 11);

    body.SetKinematic(true);
    crate.SetPosition({10, 9, 10});
    body.AddImpulse({4, 0, 0});
    engine.StepFor(1);
    // A kinematic body ignores both gravity and the impulse, so the position stays exactly as set.
    EXPECT_EQ(crate.Position(), Vec3(10, 9, 10));
}

TEST_F(PhysicsTest, TheFollowCameraKeepsOutOfTheGroundAndReturnsGently) {
    const auto& heights = *AddTerrain(Hills).Heights();
    auto& player = engine.Create("Player");
    player.Add<CapsuleCollider>();
    auto& camera = engine.Create().Add<Camera>();
    camera.Object().SetTag(std::string(MainCameraTag));
    auto& follow = engine.Create().Add<FollowCamera>();
    follow.Target = player;
    follow.FieldOfView = 75;

    for (float step = 0; step < 300; ++step) {
        const Vec2 place(20 + step * 0.05f, 30);
        // Walks 15 m while spinning 7 degrees a frame and tilting up to almost 75 degrees, which
        // swings the camera low behind the player in all directions.
        player.SetPose({place.x, heights.Interpolate(place) + 1.4f, place.y}, EulerRotation({-step / 4, step * 7, 0}));
        engine.StepFrame();
        const Vec3 eye = camera.Object().Position();
        ASSERT_GT(eye.y - heights.Interpolate({eye.x, eye.z}), follow.CameraRadius - 0.01f) << step;
    }
    EXPECT_EQ(camera.FieldOfView, 75);

    player.SetPose({30, 50, 30}, NoRotation);
    engine.StepFrame();
    // The full distance is 4 m behind the player, at z = 26. After one frame the camera may have
    // backed off less than 2.5 m; two seconds later it has arrived.
    EXPECT_GT(camera.Object().Position().z, 27.5f);
    engine.StepFor(2);
    EXPECT_LT(glm::distance(camera.Object().Position(), Vec3(30.35f, 50.35f, 26)), 0.01f);
}

}  // namespace
}  // namespace quarne::engine
