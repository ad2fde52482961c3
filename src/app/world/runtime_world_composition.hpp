#pragma once

#include "app/world/world_installers.hpp"

namespace quarne::app {

/// Service: puts a playable world together for the active character, and remembers the last one that succeeded.
class RuntimeWorldComposition {
public:
    explicit RuntimeWorldComposition(engine::Engine& owner) : engine(owner) {}

    /// Never raises: it gives false and says why.
    bool EnsureForAuthenticatedWorld(std::string& error);
    void SetPlayerControlEnabled(bool enabled) const;

    engine::SceneObject* Player() const { return current.Player.Get(); }
    world::GeoTerrainLoader* TerrainLoader() const { return current.TerrainLoader.Get(); }

private:
    WorldCompositionContext Compose() const;

    engine::Engine& engine;
    WorldCompositionContext current;
};

}  // namespace quarne::app
