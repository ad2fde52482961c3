#pragma once

#include "world/diagnostics/report.hpp"

namespace quarne::engine {
class SceneObject;
}

namespace quarne::world::diagnostics {

/// Describes the layers of the tile under the player, who may be null: whether each has a real texture, and which of
/// them cover the ground just there.
void AppendSurfaceProbe(Report& report, const engine::SceneObject* player);

}  // namespace quarne::world::diagnostics
