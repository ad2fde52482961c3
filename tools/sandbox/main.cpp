/*
 * Turns the command line into options and runs the sandbox until SIGINT or SIGTERM. Parse either
 * fills in the settings or leaves a text in Answer, which Run prints instead of starting anything.
 * ServeUntilStopped brings up the file server first, then the map ground that announces its
 * address, then the sandbox. Errors from any of these steps end in Run, which turns them into a
 * message and an exit code.
 */
#include "base/command_line.hpp"
#include "base/errors.hpp"
#include "base/log.hpp"
#include "base/version.hpp"
#include "sandbox/file_server.hpp"
#include "sandbox/map_ground.hpp"
#include "sandbox/sandbox.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace quarne::sandbox {
namespace {

constexpr int UsageError = 2;
constexpr int LargestCrowd = 10'000;
constexpr int LongestDelayMillis = 10'000;
// Relative to the served folder. It is used both as a path on disk and as a path in the manifest's
// URL, so clients fetch the same package that the zone reads.
constexpr std::string_view SampleMap = "updates/zelto/maps/world-1";

struct Arguments {
    Options Game{.AuthPort = 7001, .ZonePort = 7002};
    std::uint16_t HttpPort = 7080;
    /// Printed in place of running.
    std::string Answer;
};

/// An option whose value is a whole number from 0 to `largest`.
template <class T>
base::CommandLineOption Whole(std::string_view name, std::string_view valueName, std::string_view help, T& field,
                              int largest) {
    // The handler keeps a reference to the field, so the option must not outlive the Arguments it
    // writes to.
    return {name, valueName, help, [&field, name, largest](std::string_view value) {
                const auto number = base::TryParseInteger(value);
                if (!number || *number < 0 || *number > largest)
                    throw base::InvalidArgument(name,
                                                base::Format("{0} takes a whole number from 0 to {1}.", name, largest));
                // The range check comes first because this cast could otherwise wrap: 65536 would
                // become port 0. The cast also turns a plain number into milliseconds for the
                // delay fields.
                field = static_cast<T>(*number);
            }};
}

base::CommandLineOption Share(std::string_view name, std::string_view help, double& field) {
    return {name, "P", help, [&field, name](std::string_view value) {
                const auto number = base::TryParseNumber(value);
                if (!number || *number < 0 || *number > 1)
                    throw base::InvalidArgument(name,
                                                base::Format("{0} takes a share from 0 to 1, such as 0.05.", name));
                field = *number;
            }};
}

Arguments Parse(std::span<const char* const> words) {
    constexpr int LastPort = std::numeric_limits<std::uint16_t>::max();
    Arguments arguments;
    auto& game = arguments.Game;
    bool wantsHelp = false;
    const base::CommandLineOption options[] = {
        {"--data-dir", "DIR", "Where accounts are kept ($XDG_DATA_HOME/quarne-sandbox).",
         [&](std::string_view value) { game.DataFolder = value; }},
        Whole("--auth-port", "PORT", "UDP port for signing in (7001). A port of 0 picks a free one.", game.AuthPort,
              LastPort),
        Whole("--zone-port", "PORT", "UDP port of the zone (7002).", game.ZonePort, LastPort),
        Whole("--http-port", "PORT", "TCP port for content downloads (7080).", arguments.HttpPort, LastPort),
        Whole("--crowd", "N", "Players, creatures and vehicles that wander about (0).", game.Crowd, LargestCrowd),
        Whole("--hash-rounds", "N", "Work spent on each new password. Fewer rounds suit a slow or busy machine.",
              game.PasswordIterations, PasswordHash::UsualIterations),
        Share("--loss", "Share of datagrams lost in each direction, 0 to 1.", game.Faults.Loss),
        Share("--duplicates", "Share of datagrams that arrive twice, 0 to 1.", game.Faults.Duplicates),
        Whole("--delay", "MS", "Delay in each direction.", game.Faults.Delay, LongestDelayMillis),
        Whole("--jitter", "MS", "Up to this much more delay, which reorders.", game.Faults.Jitter, LongestDelayMillis),
        {"--help", "", "Show this text.", [&](std::string_view) { wantsHelp = true; }},
        {"--version", "", "Show the version.",
         [&](std::string_view) { arguments.Answer = base::Format("quarne-sandbox {0}\n", base::ProgramVersion()); }},
    };
    base::ParseCommandLine(words, options);

    // Handled after parsing because the text is made from the options array itself. It replaces
    // Answer, so --help wins over --version in whichever order they are given.
    if (wantsHelp) {
        arguments.Answer =
            "Usage: quarne-sandbox [options]\nStands in for the game's servers, on this machine only.\n\n" +
            base::DescribeOptions(options);
    }
    // The option accepts 0, which is raised here to one round.
    game.PasswordIterations = std::max(game.PasswordIterations, 1);
    // An empty folder would mean accounts that last only as long as the sandbox, so the command
    // line falls back to the user's data folder.
    if (game.DataFolder.empty())
        game.DataFolder = base::UserDataFolder("quarne-sandbox");
    return arguments;
}

void Print(const std::string& text, std::FILE* stream = stdout) {
    std::fputs(text.c_str(), stream);
    // Output to a pipe or file is usually held in a buffer. Flushing lets a script that waits for
    // the listening line see it while the program still runs.
    std::fflush(stream);
}

/// Called before any thread starts, so that they all leave these signals to the main one.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(Arguments arguments) {
    const auto stopSignals = BlockStopSignals();
    // Declared before the servers and so destroyed after them, which keeps the sink in place while
    // their threads can still log.
    const base::LogSink log(base::WriteToStandardError);

    const auto served = base::InstallFolder() / "share/quarne/served";
    // Must be listening before the manifest's URL is built: with --http-port 0 the port is known
    // only once it is bound.
    const FileServer files(served, arguments.HttpPort);
    const auto manifestUrl = base::Format("{0}/{1}/manifest.json", files.BaseUrl(), SampleMap);
    arguments.Game.Land = std::make_shared<MapGround>(served / SampleMap, manifestUrl);
    const Sandbox sandbox(arguments.Game);

    Print(base::Format("The sandbox is listening on 127.0.0.1: auth={0} zone={1} http={2}\n", sandbox.AuthPort(),
                       sandbox.ZonePort(), files.Port()));
    int received = 0;
    // Waits for signals that are blocked, so one that arrives during startup stays pending and
    // ends this wait at once. On return the sandbox is destroyed before the file server.
    sigwait(&stopSignals, &received);
}

int Run(std::span<const char* const> words) {
    try {
        const auto arguments = Parse(words);
        if (arguments.Answer.empty())
            ServeUntilStopped(arguments);
        else
            Print(arguments.Answer);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Print(base::Format("quarne-sandbox: {0}\n", error.what()), stderr);
        // The cast gives null for other exception types, so a bad option exits with 2 and a
        // failure such as a taken port with EXIT_FAILURE.
        return dynamic_cast<const base::InvalidArgument*>(&error) ? UsageError : EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace quarne::sandbox

int main(int count, char** words) {
    // Skips the program's name: a count of 3 passes on two words.
    return quarne::sandbox::Run({words + 1, words + count});
}
