#pragma once

#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/scene/scene_object.hpp"

#include <functional>
#include <string>
#include <string_view>

/// The pieces of the building windows. Sizes are pixels of a 1920 × 1080 screen.
namespace quarne::building::BuildUiFactory {

inline constexpr engine::Color Panel{0.025f, 0.045f, 0.075f, 0.98f};
inline constexpr engine::Color Surface{0.045f, 0.075f, 0.12f, 1};

void Canvas(engine::SceneObject& host, int order);
/// `min` and `max` are the offsets of the lower left and the upper right corner from their anchors.
engine::SceneObject& PanelRoot(engine::SceneObject& parent, std::string name, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax, engine::Vec2 min, engine::Vec2 max);
/// The children fill the width and keep their heights.
void Vertical(engine::SceneObject& object, float spacing, float padding);
/// A child whose own children share its width.
engine::SceneObject& Row(engine::SceneObject& parent, std::string name, float height, float spacing);

engine::Text& Text(engine::SceneObject& parent, std::string value, const engine::TextStyle& style, float height);
/// It is named after its label.
engine::Button& Button(engine::SceneObject& parent, const std::string& label, std::function<void()> action,
                       float height, engine::Align align = engine::Align::Center);
/// A button with a smaller label and no wider than that needs, for a crowded row.
engine::Button& NarrowButton(engine::SceneObject& parent, const std::string& label, std::function<void()> action,
                             float height);
/// Shows whether the choice or the switch that a button stands for is on.
void SetLit(engine::Button& button, bool lit);
engine::TextField& Input(engine::SceneObject& parent, std::string_view placeholder);
/// A list that takes the remaining height. Returns the object for its entries.
engine::SceneObject& Scroll(engine::SceneObject& parent);

/// The rich text of a model key beside an object's name.
std::string KeyCaption(std::string_view modelKey);

}  // namespace quarne::building::BuildUiFactory
