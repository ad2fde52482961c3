#pragma once

namespace quarne::bake {

/// In metres from the player: the map reports the objects within it, and their material has them dwindle just before.
inline constexpr float SceneryRange = 310;

}  // namespace quarne::bake
