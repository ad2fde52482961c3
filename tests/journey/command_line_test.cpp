/*
 * Runs the client programs with an empty environment and compares their exit status and output. A
 * start that must fail has to give its reason in a single line, while help and version have to
 * work without a display. Each run replaces the fixture's output, so a test checks it before the
 * next run.
 */
#include "base/text.hpp"
#include "base/version.hpp"
#include "journey/sandbox_program.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {
namespace {

using testing::HasSubstr;

struct ClientCommandLine : testing::Test {
    /// Returns the exit status.
    std::optional<int> RunWithoutDisplay(const std::vector<std::string>& options, std::string_view program = "quarne") {
        // The emptied environment names no display, not even the one of the developer who runs the
        // tests. The data folder is a path that does not exist yet.
        std::vector<std::string> command{"--ignore-environment", ProgramPath(program), "--data-dir", folder / "data"};
        command.insert(command.end(), options.begin(), options.end());
        ChildProcess client(command, folder / "output");
        const auto status = client.AwaitExit();
        output = client.Output();
        return status;
    }

    TemporaryFolder folder;
    std::string output;
};

}  // namespace

TEST_F(ClientCommandLine, AStartThatCannotSucceedSaysWhyInOneLine) {
    // The first file breaks off in the middle and is no JSON at all. The second is sound JSON with
    // text where a number belongs, so there the message has to name the field.
    base::WriteAtomically(folder / "cut.json", R"({"gatewayPort": )");
    base::WriteAtomically(folder / "wrong.json", R"({"gatewayPort": "seven"})");
    const struct {
        std::vector<std::string> Options;
        const char* Reason;
    } cases[] = {
        {{"--teapot"}, "--teapot"},
        {{"--config"}, "--config"},
        {{"--config", folder / "missing.json"}, "missing.json"},
        {{"--config", folder / "cut.json"}, "cut.json"},
        {{"--config", folder / "wrong.json"}, "gatewayPort"},
        {{}, "No display can be opened"},
    };
    for (const auto& [options, reason] : cases) {
        EXPECT_EQ(RunWithoutDisplay(options), EXIT_FAILURE) << reason;
        // The empty last element stands for what follows the line break, so this allows exactly
        // one line, properly ended.
        EXPECT_THAT(base::Split(output, '\n'),
                    ElementsAre(AllOf(testing::StartsWith("quarne: "), HasSubstr(reason)), ""));
    }
}

TEST_F(ClientCommandLine, HelpAndVersionNeedNoDisplayAndWriteNoFile) {
    EXPECT_EQ(RunWithoutDisplay({"--help"}), EXIT_SUCCESS);
    EXPECT_THAT(output, AllOf(HasSubstr("Usage: quarne"), HasSubstr("--config FILE")));
    EXPECT_EQ(RunWithoutDisplay({"--version"}), EXIT_SUCCESS);
    EXPECT_EQ(output, base::Format("quarne {0}\n", base::ProgramVersion()));
    // These options must be answered before the client sets up its data folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

// The phone client keeps apart, so that the full screen it always takes does not become the desktop client's.
TEST_F(ClientCommandLine, EachClientNamesAFolderOfItsOwn) {
    // The phone client's name begins with the desktop client's, so the full stop after the name in
    // the expected text is what tells them apart.
    for (const std::string program : {"quarne", "quarne-phone"}) {
        EXPECT_EQ(RunWithoutDisplay({"--help"}, program), EXIT_SUCCESS);
        EXPECT_THAT(output, HasSubstr(base::Format("Default: $XDG_DATA_HOME/{0}.", program)));
    }
}

}  // namespace quarne::tests
