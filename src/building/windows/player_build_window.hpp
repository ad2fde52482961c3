#pragma once

#include "building/catalog/build_object_definition.hpp"
#include "building/windows/build_window.hpp"

#include <optional>
#include <string_view>

namespace quarne::engine {
class TextField;
}

namespace quarne::building {

/// The player's catalogue, with a search and a filter that last while it is closed. A click on an entry starts placing.
class PlayerBuildWindow final : public BuildWindow {
public:
    static constexpr std::string_view LayerId = ui::UiLayerIds::PlayerBuilding;

    explicit PlayerBuildWindow(BuildRuntimeSystem& owner) : BuildWindow(owner) {}

private:
    void OnCreate() override;

    void AddCategoryRow(engine::SceneObject& panel);
    void Refresh();
    bool IsListed(const BuildObjectDefinition& definition) const;

    engine::Handle<engine::TextField> search;
    engine::Handle<engine::SceneObject> list;
    /// None lists every category.
    std::optional<BuildObjectCategory> category;
    base::Signal<> refreshed;
};

}  // namespace quarne::building
