/*
 * Holds the steps that widgets repeat when they build their parts: a background, a text row, a
 * popup panel and a free-standing object. Each hands back a reference for further set-up.
 */
#include "ui/widgets/widget_parts.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/scene.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"

namespace quarne::ui {

engine::CanvasImage& SetBackground(engine::SceneObject& object, engine::Color color) {
    // Using the image already there lets a second call recolour it instead of stacking another.
    auto& image = object.GetOrAdd<engine::CanvasImage>();
    image.SetColor(color);
    return image;
}

engine::Text& AddTextRow(engine::SceneObject& parent, std::string name, const engine::TextStyle& style, float height) {
    auto& text = parent.AddChild<engine::Text>(std::move(name), "", style);
    text.GetRect().Request({.MinHeight = height});
    return text;
}

engine::CanvasImage& AddPopupPanel(engine::SceneObject& parent) {
    auto& panel = parent.AddChild<engine::CanvasImage>("Panel", QuarneUiTheme::Panel);
    panel.GetRect().SetPivot(engine::PointOf(engine::Align::TopLeft)).FitToContent(engine::Fit::Both);
    // The window behind it has the same colour.
    panel.SetOutline(QuarneUiTheme::Primary);
    return panel;
}

engine::SceneObject& CreateOnAnyCanvas(engine::Engine& engine, std::string name, engine::Canvas* preferred) {
    // The scene is searched only when no canvas is preferred. If none is found either, the object
    // is created without a parent.
    const auto* canvas = preferred ? preferred : engine.GetScene().Find<engine::Canvas>();
    auto& object = engine.GetScene().Create(std::move(name), canvas ? &canvas->Object() : nullptr);
    // Keeps a layout group on the canvas from placing the new object.
    engine::RectOf(object).IgnoreLayout();
    return object;
}

}  // namespace quarne::ui
