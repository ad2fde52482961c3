#pragma once

#include "engine/scene/handle.hpp"
#include "ports/runtime_world_application_port.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::world {
class GeoTerrainLoader;
}

namespace quarne::app {

/// Stands for whichever world loader the last composition made, so that subscribers outlast scene loads.
class RuntimeWorldApplicationPort final : public ports::IRuntimeWorldApplicationPort,
                                          public ports::IRuntimeWorldPresentationState {
public:
    explicit RuntimeWorldApplicationPort(engine::Engine& owner) : engine(owner) {}

    engine::SceneObject* LocalPlayer() override;
    bool IsTerrainAvailable() override { return Bind() != nullptr; }
    bool IsTerrainLoaded() override;
    bool IsTerrainLoading() override;

    base::Signal<std::string>& TerrainStatusChanged() override { return Bound(statusChanged); }
    base::Signal<float>& TerrainProgressChanged() override { return Bound(progressChanged); }
    base::Signal<std::string>& TerrainDebugMessageAdded() override { return Bound(debugMessageAdded); }
    base::Signal<>& TerrainLoadingCompleted() override { return Bound(loadingCompleted); }
    base::Signal<std::string>& TerrainLoadingFailed() override { return Bound(loadingFailed); }

    bool EnsureWorldReady(std::string& error) override;
    void ReloadTerrain() override;

private:
    /// Follows the composition's loader, and returns it.
    world::GeoTerrainLoader* Bind();

    template <class Event>
    Event& Bound(Event& event) {
        Bind();
        return event;
    }

    engine::Engine& engine;
    engine::Handle<world::GeoTerrainLoader> bound;
    base::Signal<std::string> statusChanged;
    base::Signal<float> progressChanged;
    base::Signal<std::string> debugMessageAdded;
    base::Signal<> loadingCompleted;
    base::Signal<std::string> loadingFailed;
    base::Subscriptions forwarders;
};

}  // namespace quarne::app
