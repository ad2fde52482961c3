#pragma once

#include <string_view>

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IDeveloperToolsPort;
}

namespace quarne::screens {

class ConsoleOutput;

/// What the console's commands work on.
struct ConsoleContext {
    engine::Engine& Engine;
    /// Null when the console has no session.
    ports::IDeveloperToolsPort* Developer;
    ConsoleOutput& Output;
};

/// Echoes one typed line, runs it and prints its answer. A command that fails prints why and raises nothing.
void RunConsoleLine(const ConsoleContext& context, std::string_view line);

}  // namespace quarne::screens
