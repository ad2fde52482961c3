#pragma once

#include "world/diagnostics/report.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::world::diagnostics {

/// Compares the installed resources, and the surface bundle among them, with what the server last announced.
void AppendContentVersion(Report& report, engine::Engine& engine);

}  // namespace quarne::world::diagnostics
