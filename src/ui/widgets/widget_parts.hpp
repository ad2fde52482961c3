#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"

/// What the widgets share when they build themselves.
namespace quarne::ui {

/// The component of the child with that name, so that a widget keeps the parts it was given; else of a new child.
template <class T>
T& FindOrAddChild(engine::SceneObject& parent, std::string name) {
    const auto* child = parent.FindChild(name);
    auto* existing = child ? child->Get<T>() : nullptr;
    return existing ? *existing : parent.AddChild<T>(std::move(name));
}

/// Colours the object's own image, which is added when it has none.
engine::CanvasImage& SetBackground(engine::SceneObject& object, engine::Color color);

/// An empty text that asks its layout group for this height, and for more when its lines need it.
engine::Text& AddTextRow(engine::SceneObject& parent, std::string name, const engine::TextStyle& style, float height);

/// The child "Panel": it hangs from its top left corner and is as large as its layout group needs.
engine::CanvasImage& AddPopupPanel(engine::SceneObject& parent);

/// A new object below the preferred canvas, else below any that is shown, else on its own.
engine::SceneObject& CreateOnAnyCanvas(engine::Engine& engine, std::string name, engine::Canvas* preferred);

}  // namespace quarne::ui
