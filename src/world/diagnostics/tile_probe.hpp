#pragma once

#include "world/diagnostics/report.hpp"

namespace quarne::engine {
class Engine;
class SceneObject;
}  // namespace quarne::engine

namespace quarne::world::diagnostics {

/// Counts the terrain tiles and describes those nearest to the camera. When verbose, it lists more of them and compares
/// their heights with the map's. The player may be null.
void AppendTerrains(Report& report, engine::Engine& engine, const engine::SceneObject* player, bool verbose);

}  // namespace quarne::world::diagnostics
