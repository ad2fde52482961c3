#pragma once

#include "base/signal.hpp"

#include <string>

namespace quarne::engine {
class SceneObject;
}

namespace quarne::ports {

/// The little that the settings need to know of the world.
class IRuntimeWorldPresentationState {
public:
    virtual ~IRuntimeWorldPresentationState() = default;

    virtual bool IsTerrainLoaded() = 0;
};

/// The world as the shell and the screens see it. Every call first follows the latest composition, which is why the
/// queries are not const. Main thread only.
class IRuntimeWorldApplicationPort {
public:
    virtual ~IRuntimeWorldApplicationPort() = default;

    /// Null while no world is composed.
    virtual engine::SceneObject* LocalPlayer() = 0;
    /// Whether a world loader exists.
    virtual bool IsTerrainAvailable() = 0;
    virtual bool IsTerrainLoaded() = 0;
    virtual bool IsTerrainLoading() = 0;

    virtual base::Signal<std::string>& TerrainStatusChanged() = 0;
    /// From 0 to 1.
    virtual base::Signal<float>& TerrainProgressChanged() = 0;
    virtual base::Signal<std::string>& TerrainDebugMessageAdded() = 0;
    virtual base::Signal<>& TerrainLoadingCompleted() = 0;
    virtual base::Signal<std::string>& TerrainLoadingFailed() = 0;

    /// Composes the player, the cameras, the world loader and the replicated views, or says why it could not.
    virtual bool EnsureWorldReady(std::string& error) = 0;
    virtual void ReloadTerrain() = 0;
};

}  // namespace quarne::ports
