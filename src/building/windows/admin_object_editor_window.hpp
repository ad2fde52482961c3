#pragma once

#include "building/windows/build_window.hpp"

#include <string_view>

namespace quarne::engine {
class Text;
}

namespace quarne::building {

/// The administrator's editor: the whole catalogue, every mode, and the switches for the grid and the overlap test.
class AdminObjectEditorWindow final : public BuildWindow {
public:
    static constexpr std::string_view LayerId = ui::UiLayerIds::AdminWorldObjects;

    explicit AdminObjectEditorWindow(BuildRuntimeSystem& owner) : BuildWindow(owner) {}

private:
    void OnCreate() override;

    void AddList(engine::SceneObject& panel);
    void AddModeRow(engine::SceneObject& panel);
    void AddOptionRow(engine::SceneObject& panel);
    void Select(const BuildObjectDefinition& definition);
    void StartPlacement(BuildPlacementMode mode);

    const BuildObjectDefinition* current = nullptr;
    engine::Handle<engine::Text> selected;
    engine::Handle<engine::Text> status;
};

}  // namespace quarne::building
