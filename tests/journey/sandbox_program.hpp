#pragma once

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/text.hpp"
#include "support/child_process.hpp"
#include "support/temporary_folder.hpp"

#include <csignal>
#include <gmock/gmock.h>

namespace quarne::tests {

inline std::string ProgramPath(std::string_view name) {
    return base::InstallFolder() / "bin" / name;
}

/// Expects no error line and no sanitizer report in a program's output.
inline void ExpectNoFaultReported(const std::string& output) {
    using testing::HasSubstr;
    EXPECT_THAT(base::Split(output, '\n'),
                Not(Contains(AnyOf(HasSubstr(" ERROR "), HasSubstr("runtime error"), HasSubstr("Sanitizer")))));
}

/// The real `quarne-sandbox`, without accounts and on ports that it picks.
class SandboxProgram {
public:
    SandboxProgram()
        : process({ProgramPath("quarne-sandbox"), "--data-dir", folder.Path(), "--auth-port", "0", "--zone-port", "0",
                   "--http-port", "0", "--hash-rounds", "1"},
                  folder / "output") {
        if (!process.AwaitOutput("is listening"))
            throw base::IoError("The sandbox did not start: " + process.Output());
        const auto updates = base::Format("http://127.0.0.1:{0}/updates/zelto", Port("http="));
        base::WriteAtomically(ClientConfiguration(), base::Format(R"({{"gatewayPort": {0},
                                                "resourcesManifestUrl": "{1}/resources/manifest.json",
                                                "mapManifestUrl": "{1}/maps/world-1/manifest.json"}})",
                                                                  AuthPort(), updates));
    }

    std::uint16_t AuthPort() const { return Port("auth="); }
    /// The file for a client's `--config`.
    base::Path ClientConfiguration() const { return folder / "client.json"; }
    bool HasSaved(std::string_view piece) const {
        return base::ReadText(folder / "accounts.json").find(piece) != std::string::npos;
    }
    std::string Output() const { return process.Output(); }
    void Signal(int number) const { process.Signal(number); }
    /// Asks it to stop, and expects it to end with status 0 and without an error or sanitizer report.
    void ExpectCleanExit() {
        Signal(SIGCONT);
        Signal(SIGTERM);
        EXPECT_EQ(process.AwaitExit(), 0) << Output();
        ExpectNoFaultReported(Output());
    }

private:
    std::uint16_t Port(std::string_view label) const {
        const auto output = Output();
        return static_cast<std::uint16_t>(std::stoi(output.substr(output.find(label) + label.size())));
    }

    TemporaryFolder folder;
    ChildProcess process;
};

}  // namespace quarne::tests
