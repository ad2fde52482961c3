/*
 * Declares the calls by which windows are put together: give a parent and a name, get back a
 * reference to the finished widget for further set-up. The reference owns nothing, so it must not
 * be used once the widget has been destroyed.
 */
#pragma once

#include "ui/items/quarne_item_slot.hpp"
#include "ui/states/quarne_loading_overlay.hpp"
#include "ui/states/quarne_state_view.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/quarne_search_field.hpp"
#include "ui/widgets/quarne_table_row.hpp"
#include "ui/widgets/quarne_tabs.hpp"

/// Makes each widget as a new child, sized for the parent's layout group. Texts are shown as they are.
namespace quarne::ui::QuarneUiFactory {

// An action that is left out arrives as an empty std::function. Calling an empty one throws, so it
// has to be tested before it is run.
QuarneButton& Button(engine::SceneObject& parent, std::string name, std::string_view label,
                     std::function<void()> action = {});
QuarneIconButton& IconButton(engine::SceneObject& parent, std::string name, std::string_view label,
                             engine::Asset<engine::Sprite> icon, std::function<void()> action = {});
QuarneItemSlot& ItemSlot(engine::SceneObject& parent, std::string name, engine::Vec2 size);
QuarneSearchField& SearchField(engine::SceneObject& parent, std::string name,
                               std::string_view placeholder = QuarneSearchField::DefaultPlaceholder);
// The default name is the same on each call, so siblings that are to be told apart by name need
// names of their own.
QuarneLoadingOverlay& LoadingOverlay(engine::SceneObject& parent, std::string name = "LoadingOverlay");
QuarneEmptyState& EmptyState(engine::SceneObject& parent, std::string name = "EmptyState");
QuarneErrorState& ErrorState(engine::SceneObject& parent, std::string name = "ErrorState");
QuarneTabs& Tabs(engine::SceneObject& parent, std::string name = "Tabs");
QuarneTableRow& TableRow(engine::SceneObject& parent, std::string name);

}  // namespace quarne::ui::QuarneUiFactory
