#pragma once

#include "base/files.hpp"

#include <functional>
#include <optional>
#include <sys/types.h>

namespace quarne::tests {

/// Polls in real time; false when the condition did not come true within the bound.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double maxSeconds = 60);

/// A running program whose output goes to a file. It is killed, with all that it started, when this goes.
class ChildProcess {
public:
    /// Leading "NAME=value" words of the command set the environment.
    ChildProcess(std::vector<std::string> command, base::Path outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    std::string Output() const { return base::ReadText(output); }
    /// Gives up early when the program ends.
    [[nodiscard]] bool AwaitOutput(std::string_view piece, double maxSeconds = 60);

    void Signal(int number) const;
    bool IsRunning();
    /// The exit status, or 128 plus the signal that ended it; nothing when it still runs after the bound.
    std::optional<int> AwaitExit(double maxSeconds = 60);

private:
    base::Path output;
    pid_t id = 0;
    std::optional<int> exitStatus;
};

}  // namespace quarne::tests
