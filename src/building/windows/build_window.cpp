/*
 * Ties a window's panel to a router layer, so that opening and closing go through the router, and
 * hands over to the placement controller once the window is closed.
 */
#include "building/windows/build_window.hpp"

#include "engine/scene/scene_object.hpp"
#include "ui/router/ui_screen_router.hpp"

namespace quarne::building {

void BuildWindow::RegisterLayer(std::string_view layerId, engine::SceneObject& panel) {
    auto& router = ui::UiScreenRouter::Instance(GetEngine());
    // The callback keeps a reference to the panel, so the panel has to live until OnDestroy
    // disposes of the layer.
    layer = router.Register(*this, {.Id = layerId,
                                    .Options = ui::UiLayerOptions::Window,
                                    .SetVisible = [&panel](bool visible) { panel.SetActive(visible); }});
    panel.SetActive(false);
}

void BuildWindow::CloseAndBegin(const BuildObjectDefinition* definition, BuildPlacementMode mode) {
    Close();
    Controller().Begin(definition, mode);
}

}  // namespace quarne::building
