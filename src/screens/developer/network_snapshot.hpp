#pragma once

#include <string>

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IDeveloperToolsPort;
}

namespace quarne::screens {

/// The state of session, world, input and movement as text. It ends in the heading of the status lines,
/// unless `developer` is null.
std::string BuildNetworkSnapshot(engine::Engine& engine, const ports::IDeveloperToolsPort* developer);

}  // namespace quarne::screens
