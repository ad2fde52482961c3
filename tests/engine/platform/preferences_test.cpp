/*
 * Checks that saved preferences are read back by a second instance on the same engine, and that an
 * unreadable file is reported and set aside.
 */
#include "engine/platform/preferences.hpp"

#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {

TEST(Preferences, OutlastARun) {
    tests::TestEngine engine;
    Preferences first(engine);
    first.SetText("name", "Вера");
    first.SetInteger("count", -3);
    first.SetInteger("gone", 1);
    first.Delete("gone");
    ASSERT_TRUE(first.Save());

    const Preferences second(engine);
    EXPECT_EQ(second.GetText("name"), "Вера");
    EXPECT_EQ(second.GetInteger("count"), -3);
    // A text is stored under this name, so asking for an integer yields the given default.
    EXPECT_EQ(second.GetInteger("name", 9), 9);
    EXPECT_FALSE(second.Has("gone"));
}

TEST(Preferences, ADamagedFileIsNamedAndKept) {
    tests::TestEngine engine;
    // The JSON breaks off inside a string, as after an incomplete write.
    base::WriteAtomically(engine.Data / "preferences.json", R"({"name": "Ве)");
    EXPECT_FALSE(Preferences(engine).Has("name"));
    EXPECT_THAT(engine.Log.Errors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
    EXPECT_TRUE(base::FileExists(engine.Data / "preferences.json.damaged"));
}

}  // namespace quarne::engine
