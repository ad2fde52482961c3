/*
 * Runs the installed sandbox as a child process and judges it from outside: by its output, its
 * exit code, the file it saves and what a real client sees.
 */
#include "base/text.hpp"
#include "sandbox/test_client.hpp"
#include "support/temporary_folder.hpp"

#include <csignal>
#include <gmock/gmock.h>

namespace quarne::sandbox {
namespace {

using testing::HasSubstr;

class SandboxProgram : public testing::Test {
protected:
    // Port 0 lets the system pick a free port. The extra options come last, and the rival below
    // relies on its later --auth-port winning over the 0. Numbered output paths keep two programs
    // apart.
    std::unique_ptr<tests::ChildProcess> Start(const std::string& moreOptions = "") {
        auto command = base::SplitWords("--auth-port 0 --zone-port 0 --http-port 0 " + moreOptions);
        command.insert(command.begin(), {base::InstallFolder() / "bin/quarne-sandbox", "--data-dir", folder.Path()});
        return std::make_unique<tests::ChildProcess>(command, folder / std::to_string(++started));
    }

    tests::TemporaryFolder folder;
    int started = 0;
};

TEST_F(SandboxProgram, ServesTheSampleMapUntilItIsToldToStop) {
    const auto program = Start("--crowd 5");
    ASSERT_TRUE(program->AwaitOutput("is listening")) << program->Output();
    const auto output = program->Output();
    // Skips the five characters of "auth=", and stoi stops at the first character that is not a
    // digit.
    const auto authPort = static_cast<std::uint16_t>(std::stoi(output.substr(output.find("auth=") + 5)));

    tests::TestClient client(authPort);
    EXPECT_GT(client.EnterWorld("Ann").XMillimeters, 0);
    // Five from the crowd and Ann herself.
    EXPECT_TRUE(client.Await([&] { return client.World.size() == 6; }));

    // The first program still holds this port, so the second must give up with code 1; wrong
    // options end in 2.
    const auto rival = Start("--auth-port " + std::to_string(authPort));
    EXPECT_EQ(rival->AwaitExit(), 1);
    EXPECT_THAT(rival->Output(), HasSubstr("Could not listen on UDP port " + std::to_string(authPort)));

    program->Signal(SIGTERM);
    EXPECT_EQ(program->AwaitExit(), 0);
    EXPECT_THAT(base::ReadText(folder / "accounts.json"), HasSubstr("\"yaw\""));
}

TEST_F(SandboxProgram, NamesTheOptionThatIsWrong) {
    for (const std::string options : {"--loss 5", "--zone-port 70000", "--crowd many", "--teapot"}) {
        const auto program = Start(options);
        EXPECT_EQ(program->AwaitExit(), 2);
        EXPECT_THAT(program->Output(), HasSubstr(base::SplitWords(options).front()));
    }
}

}  // namespace
}  // namespace quarne::sandbox
