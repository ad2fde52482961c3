/*
 * Runs a program in a process group of its own with its output in a file, and waits for it by
 * polling. The exit is collected in one place, IsRunning, which the waiting methods go through;
 * the destructor first asks the whole group to end and kills it after five seconds.
 */
#include "support/child_process.hpp"

#include "base/clock.hpp"
#include "base/errors.hpp"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quarne::tests {

bool Eventually(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tried before the clock, so even a bound of 0 gives it one chance.
    for (const double deadline = base::MonotonicSeconds() + maxSeconds; !condition();) {
        if (base::MonotonicSeconds() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, base::Path outputFile) : output(std::move(outputFile)) {
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    // The pointers lead into the words of the command, which must not change from here on.
    arguments.push_back(nullptr);

    const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    id = log < 0 ? -1 : fork();
    if (id == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // So that a crashed test leaves nothing running.
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(log);
    if (id < 0)
        throw base::IoError("Could not start " + command[1] + ".");
    // Parent and child both set the group, so it exists whichever of them runs first.
    setpgid(id, id);
}

ChildProcess::~ChildProcess() {
    kill(-id, SIGTERM);
    if (!AwaitExit(5)) {
        kill(-id, SIGKILL);
        AwaitExit();
    }
}

bool ChildProcess::AwaitOutput(std::string_view piece, double maxSeconds) {
    const auto written = [&] { return Output().find(piece) != std::string::npos; };
    // The program may write the piece just before it ends, so the output is read once more.
    return Eventually([&] { return written() || !IsRunning(); }, maxSeconds) && written();
}

void ChildProcess::Signal(int number) const {
    if (!exitStatus)
        kill(id, number);
}

bool ChildProcess::IsRunning() {
    // The status can be collected only once and is therefore kept. An end by SIGKILL, number 9,
    // gives 137.
    if (int status = 0; !exitStatus && waitpid(id, &status, WNOHANG) == id)
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !exitStatus;
}

std::optional<int> ChildProcess::AwaitExit(double maxSeconds) {
    return Eventually([&] { return !IsRunning(); }, maxSeconds) ? exitStatus : std::nullopt;
}

}  // namespace quarne::tests
