#pragma once

#include "base/files.hpp"

#include <string>

namespace quarne::engine {
class Engine;
}

/// The state of terrain, water and cameras as plain text for the developer console. It changes nothing in the world.
namespace quarne::world::TerrainRuntimeDiagnostics {

/// A start-up hook: creates the recorder, except on a phone.
void Install(engine::Engine& engine);

/// For occasional use: it hashes the surface bundle and looks at every tile.
std::string BuildSummary(engine::Engine& engine, bool verbose);
std::string BuildCameraSummary(engine::Engine& engine);
std::string BuildRecentLogs(engine::Engine& engine);

/// Writes all three into the data folder and returns the file's path. Raises `IoError`.
base::Path DumpToFile(engine::Engine& engine);

/// Raises `InvalidOperation` without a recorder.
void SetWatch(engine::Engine& engine, bool enabled);
bool WatchEnabled(const engine::Engine& engine);

}  // namespace quarne::world::TerrainRuntimeDiagnostics
