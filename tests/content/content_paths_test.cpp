/*
 * Checks how channel and file names become paths below the content folder, how a channel's
 * installed version is read from its state file, and that the startup gate reports its opening a
 * single time.
 */
#include "content/updates/content_update_paths.hpp"

#include "content/updates/content_update_runtime_state.hpp"
#include "support/error_of.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::content {
namespace {

using namespace ContentUpdatePaths;

TEST(ContentUpdatePaths, AFileNeverLeavesItsChannel) {
    const tests::TestEngine engine;
    const auto root = engine.DataFolder() / "QuarneGame/Content";
    // A channel has to stay one folder, so the slash inside its name becomes an underscore after
    // trimming. A blank name falls back to "default".
    EXPECT_EQ(ChannelRoot(engine, " a/b "), root / "a_b");
    EXPECT_EQ(ChannelRoot(engine, " "), root / "default");
    EXPECT_EQ(FilePath(engine, "resources", R"(\a\..\b\c)"), root / "resources/b/c");
    EXPECT_EQ(FilePath(engine, "resources", "").string(), root.string() + "/resources/");
    // "resources-old" begins with the channel's own name, so comparing text prefixes without the
    // separator would let it through. A folder that differs only in case is refused as well.
    for (const std::string path : {"../maps-world-1/x", R"(..\resources-old\x)", "../RESOURCES/x"})
        EXPECT_EQ(tests::ErrorOf([&] { FilePath(engine, "resources", path); }),
                  "Content path escapes channel root: " + path);
}

TEST(ContentUpdatePaths, TheInstalledVersionIsAlwaysReadable) {
    const tests::TestEngine engine;
    EXPECT_EQ(ReadInstalledVersion(engine, "resources"), "MISSING");
    // The version is returned untouched, even with a leading blank. An empty version or file reads
    // as UNKNOWN and broken JSON as INVALID, so a damaged state file never ends in an exception
    // here.
    const std::pair<const char*, const char*> cases[] = {{R"({"version": " 2", "more": 1})", " 2"},
                                                         {R"({"version": ""})", "UNKNOWN"},
                                                         {"", "UNKNOWN"},
                                                         {"{", "INVALID"}};
    for (const auto& [content, version] : cases) {
        base::WriteAtomically(StatePath(engine, "resources"), content);
        EXPECT_EQ(ReadInstalledVersion(engine, "resources"), version);
    }
}

TEST(ContentUpdateRuntimeState, TheGateOpensOnce) {
    ContentUpdateRuntimeState state;
    int opened = 0;
    const auto subscription = state.StartupCheckFinished.Subscribe([&] { ++opened; });
    state.BeginStartupCheck();
    state.CompleteStartupCheck();
    // A repeated completion must not notify the subscribers again.
    state.CompleteStartupCheck();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(state.StartupCheckInProgress());
}

}  // namespace
}  // namespace quarne::content
