/*
 * Builds the parts of the building windows from plain scene objects. The functions that make a row
 * or a widget add a child under the given parent and request its height, which leaves the placing
 * to the layout that Vertical or Row put on that parent. What they return is the part that a
 * caller goes on to fill, style or listen to.
 */
#include "building/windows/build_ui_factory.hpp"

#include "base/format.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_rect.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"

#include <utility>

namespace quarne::building::BuildUiFactory {
namespace {

using engine::CanvasImage;
using engine::Insets;
using engine::RectOf;
using engine::SceneObject;

constexpr engine::Color Lit{0.12f, 0.34f, 0.58f, 1};
constexpr engine::Color ListBackground{0.015f, 0.025f, 0.045f, 0.7f};
constexpr engine::Color PlaceholderColor{0.55f, 0.65f, 0.75f, 1};
/// The surface is so dark that the usual tints would not be seen on it.
constexpr engine::WidgetTints ButtonTints{.Highlighted{1.7f, 1.7f, 1.7f, 1}, .Selected{1.3f, 1.3f, 1.3f, 1}};

constexpr float LabelSize = 18;
constexpr float LabelMargin = 8;
constexpr float NarrowLabelSize = 14;
constexpr float NarrowLabelMargin = 4;

}  // namespace

void Canvas(SceneObject& host, int order) {
    host.Add<engine::Canvas>(engine::CanvasStyle{.Order = order});
}

// Where the two anchors differ on an axis, the panel stretches with its parent. Where they agree,
// its size is fixed at `max` minus `min`.
SceneObject& PanelRoot(SceneObject& parent, std::string name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                       engine::Vec2 min, engine::Vec2 max) {
    auto& panel = parent.AddChild<CanvasImage>(std::move(name), Panel).Object();
    RectOf(panel).Span(anchorMin, anchorMax, min, max);
    return panel;
}

void Vertical(SceneObject& object, float spacing, float padding) {
    object.Add<engine::VerticalLayout>(
        engine::StackStyle{.Padding = Insets::All(padding), .Spacing = spacing, .ExpandWidth = true});
}

SceneObject& Row(SceneObject& parent, std::string name, float height, float spacing) {
    auto& row = parent.AddChild(std::move(name));
    RectOf(row).Request({.Height = height});
    row.Add<engine::HorizontalLayout>(engine::StackStyle{.Spacing = spacing, .ExpandWidth = true});
    return row;
}

engine::Text& Text(SceneObject& parent, std::string value, const engine::TextStyle& style, float height) {
    auto& text = parent.AddChild<engine::Text>("Text", std::move(value), style);
    text.GetRect().Request({.Height = height});
    return text;
}

engine::Button& Button(SceneObject& parent, const std::string& label, std::function<void()> action, float height,
                       engine::Align align) {
    // The image and the button sit on one object, which SetLit relies on; the label is a child
    // that fills the face up to the margin. Rich text is on so that a label can carry the markup
    // of KeyCaption.
    auto& face = parent.AddChild<CanvasImage>(label, Surface).Object();
    RectOf(face).Request({.Height = height});
    face.AddChild<engine::Text>("Text", label, engine::TextStyle{.Size = LabelSize, .Align = align, .Rich = true})
        .GetRect()
        .Stretch(Insets::All(LabelMargin));

    auto& button = face.Add<engine::Button>(std::move(action));
    button.SetTints(ButtonTints);
    return button;
}

engine::Button& NarrowButton(SceneObject& parent, const std::string& label, std::function<void()> action,
                             float height) {
    auto& button = Button(parent, label, std::move(action), height);
    // The caption gets its smaller size before it is measured, since the button's width is derived
    // from it: a caption 50 long requests 50 + 2 * 4 = 58.
    auto& caption = *button.Object().GetInChildren<engine::Text>(engine::Search::All);
    caption.SetSize(NarrowLabelSize);
    caption.GetRect().Stretch(Insets::All(NarrowLabelMargin));
    button.GetRect().Request({.Width = caption.PreferredLength(engine::HorizontalAxis) + 2 * NarrowLabelMargin});
    return button;
}

// The button has to come from Button or NarrowButton, because the image is looked up on its own
// object and used without a check. Unlit means the Surface colour that Button started with.
void SetLit(engine::Button& button, bool lit) {
    button.Object().Get<CanvasImage>()->SetColor(lit ? Lit : Surface);
}

engine::TextField& Input(SceneObject& parent, std::string_view placeholder) {
    auto& face = parent.AddChild<CanvasImage>("Input", Surface).Object();
    RectOf(face).Request({.Height = 48});
    auto& field = face.Add<engine::TextField>(engine::TextFieldStyle{
        .Typed{.Size = 17}, .Placeholder{.Size = 17, .Color = PlaceholderColor}, .Padding = Insets::All(12)});
    field.Placeholder().SetText(placeholder);
    return field;
}

// The face takes the free height, the viewport lies 4 inside it, and the content below that holds
// the entries. Returning the content lets a caller destroy all its children and leave the
// scrolling parts in place.
SceneObject& Scroll(SceneObject& parent) {
    auto& scroll = parent.AddChild<CanvasImage>("Scroll", ListBackground).Object();
    RectOf(scroll).Request({.FlexibleHeight = 1});
    auto& viewport = scroll.AddChild("Viewport");
    RectOf(viewport).Stretch(Insets::All(4));
    auto& content = viewport.AddChild("Content");
    Vertical(content, /*spacing=*/6, /*padding=*/6);
    scroll.Add<engine::ScrollView>().SetContent(RectOf(content));
    return content;
}

std::string KeyCaption(std::string_view modelKey) {
    return base::Format("<size=12><color=#8FA9C2>{0}</color></size>", modelKey);
}

}  // namespace quarne::building::BuildUiFactory
