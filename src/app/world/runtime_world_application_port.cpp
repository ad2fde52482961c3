#include "app/world/runtime_world_application_port.hpp"

#include "app/world/runtime_world_composition.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "world/geo_terrain_loader.hpp"

namespace quarne::app {
namespace {

template <class... Args>
base::Subscription Forward(base::Signal<Args...>& from, const base::Signal<Args...>& to) {
    return from.Subscribe([&to](const Args&... arguments) { to.Raise(arguments...); });
}

}  // namespace

world::GeoTerrainLoader* RuntimeWorldApplicationPort::Bind() {
    auto* loader = engine.Service<RuntimeWorldComposition>().TerrainLoader();
    if (bound == loader)
        return loader;
    bound = loader;
    forwarders.Clear();
    if (loader) {
        forwarders += Forward(loader->StatusChanged, statusChanged);
        forwarders += Forward(loader->ProgressChanged, progressChanged);
        forwarders += Forward(loader->DebugMessageAdded, debugMessageAdded);
        forwarders += Forward(loader->LoadingCompleted, loadingCompleted);
        forwarders += Forward(loader->LoadingFailed, loadingFailed);
    }
    return loader;
}

engine::SceneObject* RuntimeWorldApplicationPort::LocalPlayer() {
    return engine.Service<RuntimeWorldComposition>().Player();
}

bool RuntimeWorldApplicationPort::IsTerrainLoaded() {
    return Bind() && bound->IsLoaded();
}

bool RuntimeWorldApplicationPort::IsTerrainLoading() {
    return Bind() && bound->IsLoading();
}

bool RuntimeWorldApplicationPort::EnsureWorldReady(std::string& error) {
    const bool ready = engine.Service<RuntimeWorldComposition>().EnsureForAuthenticatedWorld(error);
    Bind();
    return ready;
}

void RuntimeWorldApplicationPort::ReloadTerrain() {
    if (!Bind())
        return;
    ui::GameSettingsApplier::PrepareWorldLoad(engine);
    bound->ReloadLocation();
}

}  // namespace quarne::app
