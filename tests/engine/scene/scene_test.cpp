/*
 * Tests the life of scene objects: callback order, destruction, errors, scene changes and poses.
 * Probe components write each callback into the fixture's diary, which the tests compare as one
 * string. Creating and enabling happen as a component is added, and the other steps wait for a
 * frame, so the tests step the engine before they look at those. Handles show whether an object is
 * still there.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/singleton.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

/// Writes its callbacks into a shared diary.
class Probe : public Component {
public:
    // The diary is held by reference and must outlive the probe.
    Probe(std::string& sharedDiary, std::string probeName, int order = 0)
        : Component(order), diary(sharedDiary), name(std::move(probeName)) {}

    // Runs inside OnUpdate, after the note, so a test can act in the middle of a frame.
    std::function<void()> DuringUpdate;

private:
    // Name, callback and a space: probe "a" writes "aUpdate ".
    void Note(const char* callback) { diary += name + callback + " "; }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("First"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnUpdate() override {
        Note("Update");
        if (DuringUpdate)
            DuringUpdate();
    }

    std::string& diary;
    std::string name;
};

struct SceneTest : testing::Test {
    // Empties the diary too, so the next comparison sees only what came after.
    std::string TakeDiary() { return std::exchange(diary, ""); }

    // Declared before the engine and so destroyed after it: probes can still write while the
    // engine is torn down.
    std::string diary;
    tests::TestEngine engine;
};

}  // namespace

TEST_F(SceneTest, CallbacksFollowTheExecutionOrder) {
    auto& object = engine.Create();
    object.Add<Probe>(diary, "b", 10);
    object.Add<Probe>(diary, "a", -10);
    engine.StepFrame();
    // Create and Enable follow the order of adding, b before a. From the first frame on the
    // execution order rules, and -10 comes before 10.
    EXPECT_EQ(TakeDiary(), "bCreate bEnable aCreate aEnable aFirst bFirst aUpdate bUpdate aLate bLate ");

    object.SetActive(false);
    engine.StepFrame();
    // Disabling goes in the order of adding again, and the frame adds nothing for an inactive
    // object.
    EXPECT_EQ(TakeDiary(), "bDisable aDisable ");
}

TEST_F(SceneTest, AnObjectDestroyedFromItsOwnUpdateIsUnreachableAtOnce) {
    auto& root = engine.Create("Root");
    auto& probe = root.AddChild("Child").Add<Probe>(diary, "");
    base::Signal<> signal;
    // Destroying the probe must also cut this connection, so raising the signal below may not get
    // here.
    probe.Listen(signal, [] { FAIL(); });
    const Handle<Probe> handle = probe;
    probe.DuringUpdate = [&] {
        root.Destroy();
        signal.Raise();
        EXPECT_FALSE(handle);
        EXPECT_FALSE(engine.GetScene().FindObject("Child", Search::All));
        // An object already destroyed brings nothing new to life: "late" never appears in the
        // diary.
        root.AddChild("Late").Add<Probe>(diary, "late");
    };
    engine.StepFrame();

    // Disable and Destroy come only after the running Update has ended.
    EXPECT_EQ(TakeDiary(), "Create Enable First Update Disable Destroy ");
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
    EXPECT_THROW(handle->IsEnabled(), base::InvalidOperation);
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnCallback) {
    engine.Create("Faulty").Add<Probe>(diary, "a").DuringUpdate = [] { throw base::Error("Broken."); };
    engine.Create().Add<Probe>(diary, "b");
    engine.StepFrame();
    // The faulty probe loses the rest of that one update. It still gets its late update, and the
    // other probe misses nothing.
    EXPECT_THAT(diary, testing::EndsWith("aUpdate bUpdate aLate bLate "));
    EXPECT_THAT(engine.Log.Errors(), testing::ElementsAre("Unhandled error in 'Faulty': Broken."));
}

TEST_F(SceneTest, LoadingKeepsOnlyPersistentObjects) {
    auto& scene = engine.GetScene();
    const Handle<SceneObject> passing = engine.Create();
    auto& kept = EnsureSingleton<Probe>(engine, "Kept", diary, "");
    const auto before = scene.Current();
    SceneInfo announced;
    std::vector<std::string> notices;
    const auto subscription = scene.Loaded.Subscribe([&](const SceneInfo& loaded) {
        announced = loaded;
        notices.push_back("loaded");
    });
    const auto leaving = scene.Unloaded.Subscribe([&](const SceneInfo& unloaded) {
        EXPECT_EQ(unloaded, before);
        EXPECT_FALSE(passing) << "Its objects are gone before a scene is said to be unloaded.";
        notices.push_back("unloaded");
    });

    scene.Load("GameScene");
    // Load only asks for the change, which takes place in the next frame.
    EXPECT_TRUE(passing);
    engine.StepFrame();

    EXPECT_FALSE(passing);
    // Asking again finds the singleton that was carried over and makes no second one.
    EXPECT_EQ(&EnsureSingleton<Probe>(engine, "Kept", diary, ""), &kept);
    EXPECT_EQ(announced, scene.Current());
    EXPECT_NE(announced.Id, before.Id);
    EXPECT_THAT(notices, testing::ElementsAre("unloaded", "loaded"));
}

TEST_F(SceneTest, AChildFollowsItsParentsPose) {
    auto& parent = engine.Create();
    auto& child = parent.AddChild("Child");
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.PoseVersion();

    parent.SetPose({10, 0, 0}, YawRotation(90));
    parent.SetLocalScale(Vec3(2));
    // The child's offset (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees to (2, 0, 0), and is
    // added to the parent's (10, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);
    // Only the parent was moved, yet the child's version must change, as its place in the world
    // did.
    EXPECT_NE(child.PoseVersion(), version);

    child.SetPose({10, 4, 0}, LookRotation({-1, -1, 0}));
    // Back the other way: (0, 4, 0) from the parent, which the yaw leaves alone and the scale of 2
    // halves.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 2, 0)), 1e-5f);
    // The child looks towards -x, a yaw of -90. Less the parent's 90 that is -180, the same as
    // 180.
    EXPECT_NEAR(YawOf(child.LocalRotation()), 180, 1e-3f);
    EXPECT_NEAR(PitchOf(child.Rotation()), 45, 1e-3f);
    // A parent below its own child would close a ring.
    EXPECT_THROW(parent.SetParent(&child), base::InvalidArgument);
}

}  // namespace quarne::engine
