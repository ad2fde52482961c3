#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string_view>

namespace quarne::ports {
class IRuntimeWorldApplicationPort;
}

namespace quarne::building {

class AdminObjectEditorWindow;
class BuildPlacementController;
class PlayerBuildWindow;
struct BuildObjectCatalog;

/// Owns all of building for one game scene: the catalogue, the controller, what was placed, the windows and their keys.
class BuildRuntimeSystem final : public engine::Component {
public:
    explicit BuildRuntimeSystem(bool administratorToolsEnabled)
        : Component(-9000), administratorTools(administratorToolsEnabled) {}

    /// Null outside the game scene. A new system has administrator tools if the runtime settings say so.
    static BuildRuntimeSystem* EnsureCreated(engine::Engine& engine,
                                             std::shared_ptr<ports::IRuntimeWorldApplicationPort> world);
    /// Destroys that system with all that it placed, unless it is gone already.
    static void Release(const engine::Handle<BuildRuntimeSystem>& expectedInstance);

    void Initialize(std::shared_ptr<ports::IRuntimeWorldApplicationPort> world);

    const BuildObjectCatalog& Catalog() const { return *catalog; }
    BuildPlacementController& Controller() const { return *controller; }
    bool AdministratorToolsEnabled() const { return administratorTools; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsPlayerInWorld() const;
    void ReadHotkeys();
    void StopBuilding();

    bool administratorTools;
    engine::Asset<BuildObjectCatalog> catalog;
    engine::Handle<BuildPlacementController> controller;
    engine::Handle<PlayerBuildWindow> playerWindow;
    /// Empty without administrator tools.
    engine::Handle<AdminObjectEditorWindow> adminWindow;
};

}  // namespace quarne::building
