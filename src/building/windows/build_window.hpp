#pragma once

#include "building/build_runtime_system.hpp"
#include "building/placement/build_placement_controller.hpp"
#include "engine/scene/component.hpp"
#include "ui/router/ui_layer.hpp"

#include <string_view>

namespace quarne::building {

/// What both building windows share: a panel that a layer of the router shows, and that gives way to placing.
class BuildWindow : public engine::Component {
public:
    void Toggle() { layer.IsOpen() ? layer.Close() : layer.Open(); }
    void Close() { layer.Close(); }

protected:
    explicit BuildWindow(BuildRuntimeSystem& owner) : system(owner) {}

    const BuildObjectCatalog& Catalog() const { return system->Catalog(); }
    BuildPlacementController& Controller() const { return system->Controller(); }

    /// Hides the panel until the layer is opened.
    void RegisterLayer(std::string_view layerId, engine::SceneObject& panel);
    void CloseAndBegin(const BuildObjectDefinition* definition, BuildPlacementMode mode);

private:
    void OnDestroy() override { layer.Dispose(); }

    engine::Handle<BuildRuntimeSystem> system;
    ui::UiLayerHandle layer;
};

}  // namespace quarne::building
