#pragma once

#include <span>
#include <string>

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IDeveloperToolsPort;
}

namespace quarne::screens {

/// The state of session, world, input and movement as text, ending in the status lines. `developer` may be null.
std::string BuildNetworkSnapshot(engine::Engine& engine, const ports::IDeveloperToolsPort* developer,
                                 std::span<const std::string> networkLines);

}  // namespace quarne::screens
