/*
 * Checks an update plan against real files in a temporary folder. A version is a map from path to
 * content; the fixture turns it into a manifest, puts each wanted file beside its target as a
 * ".part" file and lets the plan install and commit it. The tests then read the folder back as a
 * map and compare. They cover rejected downloads, symbolic links, a path that changes between file
 * and folder, and an updater killed at an arbitrary moment.
 */
#include "native/content/update_plan.hpp"

#include "base/sha256.hpp"
#include "support/temporary_folder.hpp"

#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <thread>

namespace quarne::native {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class UpdatePlanTest : public testing::Test {
protected:
    // The version is the number of files, so three files make "v3" and two make "v2". Two sets of
    // equal size share a version and differ only in their hashes and paths.
    UpdatePlan PlanFor(const Files& files) const {
        ContentManifest manifest{.Channel = "resources", .Version = "v" + std::to_string(files.size())};
        for (const auto& [path, content] : files)
            manifest.Files.push_back({path, std::ssize(content), base::Sha256::Of(base::AsBytes(content))});
        return {manifest, channel};
    }

    base::Path Downloaded(const std::string& path, const std::string& content) const {
        base::WriteAtomically(channel / (path + ".part"), content);
        return channel / (path + ".part");
    }

    void UpdateTo(const Files& files) const {
        auto plan = PlanFor(files);
        // The index counts downloads, not files: Downloads() holds positions in the manifest, so
        // the path takes two lookups.
        for (std::uint32_t index = 0; index < plan.Downloads().size(); ++index) {
            const auto& path = plan.Manifest().Files[plan.Downloads()[index]].Path;
            plan.Install(index, Downloaded(path, files.at(path)));
        }
        plan.Commit();
    }

    // Runs only in the forked child. Being noexcept, it ends the child if an update throws,
    // instead of unwinding into a second copy of the test runner.
    [[noreturn]] void AlternateForever(const Files& one, const Files& other) const noexcept {
        while (true) {
            UpdateTo(one);
            UpdateTo(other);
        }
    }

    // Leaves out the state file but keeps ".part" files and the marker of an unfinished update, so
    // leftovers show up in a comparison. A link to a folder counts as a folder here and is not
    // entered, so links need checks of their own.
    Files Installed() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(channel)) {
            if (!entry.is_directory() && entry.path().filename() != InstalledStateName)
                files[entry.path().lexically_relative(channel)] = base::ReadText(entry);
        }
        return files;
    }

    tests::TemporaryFolder folder;
    base::Path channel = folder / "resources";
};

TEST_F(UpdatePlanTest, InstallsNothingUnverifiedAndCommitsNothingIncomplete) {
    UpdateTo({{"a", "old"}, {"dropped", "x"}, {"kept", "x"}});
    auto plan = PlanFor({{"a", "new"}, {"kept", "x"}});
    ASSERT_EQ(plan.Downloads().size(), 1u);

    // "bad" is as long as "new", so only the hash can tell them apart; "new!" is also a byte too
    // long.
    EXPECT_THROW(plan.Install(0, Downloaded("a", "bad")), base::InvalidData);
    EXPECT_THROW(plan.Install(0, Downloaded("a", "new!")), base::InvalidData);
    EXPECT_THROW(plan.Commit(), base::InvalidOperation);
    // The refused commit leaves "dropped" in place, and the last rejected download still lies
    // there.
    EXPECT_EQ(Installed(), (Files{{"a", "old"}, {"a.part", "new!"}, {"dropped", "x"}, {"kept", "x"}}));
    EXPECT_NE(base::ReadText(channel / InstalledStateName).find("v3"), std::string::npos);

    plan.Install(0, Downloaded("a", "new"));
    plan.Commit();
    EXPECT_EQ(Installed(), (Files{{"a", "new"}, {"kept", "x"}}));
    EXPECT_NE(base::ReadText(channel / InstalledStateName).find("v2"), std::string::npos);
}

TEST_F(UpdatePlanTest, NeverFollowsALinkOutOfTheChannel) {
    base::WriteAtomically(folder / "outside/file", "precious");
    base::WriteAtomically(channel / "swapped/file", "dropped");
    fs::create_directory_symlink(folder / "outside", channel / "stray");
    fs::create_directory_symlink(folder / "outside", channel / "wanted");
    // The link leads to exactly the wanted content, yet it has to be downloaded again: two
    // downloads are expected, not one.
    fs::create_symlink(folder / "outside/file", channel / "file");

    auto plan = PlanFor({{"file", "precious"}, {"wanted/file", "new"}});
    ASSERT_EQ(plan.Downloads().size(), 2u);
    // Swapped after the plan was made, so what the plan saw as a folder is a link by the time of
    // the commit. Removing the obsolete "swapped/file" by its path would then delete the outside
    // file of the same name.
    fs::remove_all(channel / "swapped");
    fs::create_directory_symlink(folder / "outside", channel / "swapped");
    plan.Install(0, Downloaded("file", "precious"));
    plan.Install(1, Downloaded("wanted/file", "new"));
    plan.Commit();

    EXPECT_EQ(base::ReadText(folder / "outside/file"), "precious");
    EXPECT_FALSE(fs::is_symlink(channel / "file") || fs::is_symlink(channel / "stray"));
    EXPECT_EQ(Installed(), (Files{{"file", "precious"}, {"wanted/file", "new"}}));
}

TEST_F(UpdatePlanTest, AFileMayBecomeAFolderAndBack) {
    for (const auto& files : {Files{{"a", "1"}}, Files{{"a/b/c", "2"}}, Files{{"a", "3"}}}) {
        UpdateTo(files);
        EXPECT_EQ(Installed(), files);
    }
}

TEST_F(UpdatePlanTest, AKilledProcessLeavesOnlyWholeFilesAndTheNextRunRepairsTheRest) {
    const Files first = {{"a", std::string(90'000, '1')}, {"b/c", "first"}, {"gone", "first"}};
    const Files second = {{"a", std::string(70'000, '2')}, {"b/c", "second"}};
    for (int round = 0; round < 20; ++round) {
        // From the second round on, this update starts from whatever the killed process left
        // behind.
        UpdateTo(first);
        ASSERT_EQ(Installed(), first);

        const pid_t updater = fork();
        ASSERT_GE(updater, 0);
        if (updater == 0)
            AlternateForever(second, first);
        // Any moment will do; the pause only varies it.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(updater, SIGKILL);
        // Waits until the child is gone, so nothing changes the folder while it is read.
        waitpid(updater, nullptr, 0);

        auto left = Installed();
        for (const auto* path : {"a", "b/c"})
            EXPECT_TRUE(left[path] == first.at(path) || left[path] == second.at(path)) << path;
        // Mixed means one file from each set, such as the second "a" beside the first "b/c". That
        // is allowed only while the marker is there to tell the next run.
        const bool mixed = (left["a"] == first.at("a")) != (left["b/c"] == first.at("b/c"));
        EXPECT_TRUE(!mixed || left.contains(std::string(UnfinishedUpdateName)));
    }
}

}  // namespace
}  // namespace quarne::native
