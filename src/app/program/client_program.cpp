/*
 * Runs the program from command line to exit code. The arguments yield either a text to print or
 * the settings for `Play`, which builds the engine, the window and the logs, starts the client and
 * stays in the main loop until it ends. Exceptions from either path end up in `RunClient`, which
 * prints one line and reports failure.
 */
#include "app/program/client_program.hpp"

#include "app/program/log_file.hpp"
#include "app/startup_hooks.hpp"
#include "base/command_line.hpp"
#include "base/files.hpp"
#include "base/version.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"
#include "shell/configuration/configuration_file.hpp"

#include <csignal>
#include <cstdio>

namespace quarne::app {
namespace {

constexpr engine::Int2 DesktopWindow{1280, 720};
/// The shape of a phone held sideways.
constexpr engine::Int2 PhoneWindow{1300, 600};

/// Also the name of its data folder.
std::string_view ProgramName(engine::DeviceKind device) {
    return device == engine::DeviceKind::Phone ? "quarne-phone" : "quarne";
}

struct LaunchOptions {
    base::Path ConfigurationFile;
    base::Path DataFolder;
    /// What to print instead of starting.
    std::string Answer;
};

LaunchOptions ReadCommandLine(std::span<const char* const> arguments, std::string_view program) {
    LaunchOptions launch;
    bool wantsHelp = false;
    const auto dataFolderHelp =
        base::Format("Keep content, settings and the log here. Default: $XDG_DATA_HOME/{0}.", program);
    // A relative data folder is resolved at once against the working directory: `saves` given in
    // `/tmp` becomes `/tmp/saves`, whatever the directory is later.
    const base::CommandLineOption options[] = {
        {"--config", "FILE", "Read addresses and other runtime settings from this JSON file.",
         [&](std::string_view file) { launch.ConfigurationFile = file; }},
        {"--data-dir", "DIR", dataFolderHelp,
         [&](std::string_view folder) { launch.DataFolder = std::filesystem::absolute(folder); }},
        {"--version", "", "Print the version.",
         [&](std::string_view) { launch.Answer = base::Format("{0} {1}\n", program, base::ProgramVersion()); }},
        {"--help", "", "Print this help.", [&](std::string_view) { wantsHelp = true; }},
    };
    base::ParseCommandLine(arguments, options);
    // Handled after parsing because the text describes the finished option table. It replaces the
    // version text if both were asked for.
    if (wantsHelp)
        launch.Answer = base::Format("Usage: {0} [options]\n\n{1}", program, base::DescribeOptions(options));
    return launch;
}

void Play(const LaunchOptions& launch, engine::DeviceKind device) {
    // These outlast the engine, so that its shutdown is logged too.
    std::optional<base::LogSink> terminal;
    std::optional<LogFile> logFile;

    // A phone is a device of its own: its settings, such as the full screen it always takes, stay off the desktop's.
    const auto dataFolder = launch.DataFolder.empty() ? base::UserDataFolder(ProgramName(device)) : launch.DataFolder;
    engine::Engine engine(
        {.DataFolder = dataFolder, .AssetFolder = base::InstallFolder() / "share/quarne/assets", .Device = device});
    // Applied before `StartClient`, so that the client starts with the file's settings in place.
    if (!launch.ConfigurationFile.empty())
        shell::ApplyConfigurationFile(engine, launch.ConfigurationFile);
    auto& window = engine.AddService<engine::Window>(
        engine, engine::WindowOptions{.Title = "Quarne", .Size = engine.IsPhone() ? PhoneWindow : DesktopWindow});

    // Only now, so that a start that cannot succeed prints its one line and leaves the last log alone.
    terminal.emplace(base::WriteToStandardError);
    logFile.emplace(engine.DataFolder());
    const auto& graphics = engine.FindService<engine::Graphics>()->Device();
    base::LogInfo("Quarne {0}, drawing with {1} ({2}).", base::ProgramVersion(), graphics.Name, graphics.Api);

    // Without a texture the window just gets no icon; the start goes on.
    if (const auto icon = engine.Service<engine::Assets>().Load<engine::Texture>("Icons/program"))
        window.SetIcon(icon->Pixels());
    engine.Service<engine::AudioOutput>().OpenDefaultDevice();
    StartClient(engine);
    // When the loop returns, the locals are destroyed in reverse: first the engine, then the log
    // file, then the terminal sink.
    engine::RunMainLoop(engine);
}

}  // namespace

int RunClient(int argumentCount, const char* const* arguments, engine::DeviceKind device) {
    const std::string_view program = ProgramName(device);
    // Writing to a closed pipe or socket would otherwise kill the process; now the write fails
    // with an error that the caller can handle.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Skips the program's name. With 3 arguments the span holds the last 2; with a count of 0
        // the `min` keeps it empty instead of starting past its end.
        const auto launch =
            ReadCommandLine({arguments + std::min(argumentCount, 1), arguments + argumentCount}, program);
        if (launch.Answer.empty())
            Play(launch, device);
        else
            std::fputs(launch.Answer.c_str(), stdout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Written directly, because the log sinks are not open yet or have already been destroyed
        // as the exception left `Play`.
        std::fputs(base::Format("{0}: {1}\n", program, error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
}

}  // namespace quarne::app
