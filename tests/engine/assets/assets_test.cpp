/*
 * Checks how assets are loaded, shared, swept and refused, and how a template becomes objects in a
 * scene. The fixture writes small JSON files into a temporary folder, and an engine whose asset
 * folder is the subfolder "assets" reads them back. Note can refer to another Note, which gives
 * chains and loops, while Sign refers to both an asset and a scene object.
 */
#include "engine/assets/assets.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/object_template.hpp"
#include "support/error_of.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

struct Note {
    static constexpr std::string_view Extension = ".note.json";

    std::string Name;
    Asset<Note> Next;

    static void Describe(auto& self, auto& json) { json.Field(self.Next, "next"); }
};

struct Sign : Component {
    Asset<Note> Inscription;
    Handle<SceneObject> Post;
    Vec3 PostAtCreation{0};

    static void Describe(auto& self, auto& json) {
        json.Field(self.Inscription, "inscription");
        json.Field(self.Post, "post");
    }
    // Reads through Post at once, so this works only if the reference already leads to a placed
    // object.
    void OnCreate() override { PostAtCreation = Post->Position(); }
};

struct AssetsTest : testing::Test {
    AssetsTest() { engine.Service<ComponentRegistry>().Add<Sign>("Sign"); }
    void Write(const std::string& name, std::string_view content) { base::WriteAtomically(folder / name, content); }

    // Declared before the engine, whose options use its path, and therefore also destroyed after
    // it.
    tests::TemporaryFolder folder;
    tests::TestEngine engine{{.AssetFolder = folder / "assets"}};
    Assets& assets = engine.Service<Assets>();
};

}  // namespace

TEST_F(AssetsTest, AreSharedUntilNothingRefersToThem) {
    Write("assets/Notes/first.note.json", R"({"next": "second"})");
    Write("assets/second.note.json", "{}");
    auto first = assets.Load<Note>("Notes/first");
    EXPECT_EQ(first->Name, "first");
    EXPECT_EQ(first->Next, assets.Load<Note>("second.note.json"));
    EXPECT_EQ(assets.SweepUnreferenced(), 0u);
    first.reset();
    // One sweep counts both: dropping first also releases second, which only the Next of first
    // still held.
    EXPECT_EQ(assets.SweepUnreferenced(), 2u);
}

TEST_F(AssetsTest, ADamagedOneIsNamedAndAPathCannotLeaveTheFolder) {
    Write("outside.note.json", "{}");
    Write("assets/cut.note.json", R"({"ne)");
    Write("assets/loop.note.json", R"({"next": "loop"})");
    Write("assets/dangling.note.json", R"({"next": "nowhere"})");
    // The file does exist, one level above the asset folder, so it is the path that is refused.
    EXPECT_FALSE(assets.Load<Note>("../outside"));
    EXPECT_FALSE(assets.Load<Note>((folder / "outside").string()));
    for (const std::string name : {"cut", "loop", "dangling"})
        EXPECT_THAT(tests::ErrorOf([&] { assets.Load<Note>(name); }), testing::StartsWith("The asset '" + name));
}

TEST_F(AssetsTest, AnInstanceStandsWholeBeforeItsComponentsAreCreated) {
    Write("assets/words.note.json", "{}");
    // The post is a child that comes later in the same file. It stands at (0, 2, 0) under a root
    // at (5, 0, 0), hence (5, 2, 0) below.
    Write("assets/sign.template.json", R"({"components": [{"type": "Sign", "inscription": "words", "post": "Post"}],
                                           "children": [{"name": "Post", "position": [0, 2, 0]}]})");
    const auto* sign = assets.Require<ObjectTemplate>("sign")->Instantiate(engine, {5, 0, 0}, NoRotation).Get<Sign>();
    EXPECT_EQ(sign->Inscription->Name, "words");
    EXPECT_EQ(sign->PostAtCreation, Vec3(5, 2, 0));
}

TEST_F(AssetsTest, ATemplateThatCannotBeBuiltLeavesNothingBehind) {
    Write("assets/odd.template.json", R"({"children": [{"components": [{"type": "Rocket"}]}]})");
    EXPECT_EQ(tests::ErrorOf([&] { assets.Require<ObjectTemplate>("odd")->Instantiate(engine); }),
              "The template 'odd' is damaged: There is no component called 'Rocket'.");
    engine.StepFrame();
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

}  // namespace quarne::engine
