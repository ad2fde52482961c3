/*
 * Assembles menu screens from canvas widgets with shared colours, sizes and text styles. A screen
 * usually starts with CreateCanvas and CreateModalRoot, and the other builders then add children
 * to the returned panel. Buttons and inputs share CreateControl for their background and height,
 * while captions and placeholders go through the localization binding. The builders return
 * references to the new components, so callers can adjust them further.
 */
#include "ui/menu/runtime_menu_kit.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "ui/menu/runtime_responsive_panel.hpp"
#include "ui/platform/ui_platform_profile.hpp"
#include "ui/platform/ui_safe_area.hpp"

namespace quarne::ui::RuntimeMenuKit {
namespace {

using engine::Align;
using engine::Insets;
using engine::SceneObject;

// Lower limit handed to the responsive panel together with the preferred size.
constexpr engine::Vec2 SmallestModalPanel{480, 420};
constexpr engine::Color PanelOutline{0.2f, 0.52f, 0.85f, 0.65f};

constexpr engine::WidgetTints ButtonTints{
    .Highlighted{1.12f, 1.12f, 1.12f, 1},
    .Pressed{0.82f, 0.82f, 0.82f, 1},
    .Disabled{0.45f, 0.45f, 0.45f, 0.65f},
};

constexpr engine::TextFieldStyle InputStyle{
    .Typed{.Size = 22},
    .Placeholder{.Size = 20, .Italic = true, .Color{0.45f, 0.55f, 0.65f, 1}},
    .Padding = Insets::Sides(18, 8),
};

// Requests the same value as height and as minimum, so a layout is asked not to squeeze the
// control below it.
SceneObject& CreateControl(std::string name, SceneObject& parent, engine::Color color, float height) {
    auto& background = CreateImage(std::move(name), parent, color);
    background.GetRect().Request({.Height = height, .MinHeight = height});
    return background.Object();
}

// Turns the -1 defaults of Layout into "no value". Zero is not negative and passes through as a
// real request.
std::optional<float> UnlessNegative(float value) {
    return value < 0 ? std::nullopt : std::optional(value);
}

}  // namespace

engine::Canvas& CreateCanvas(SceneObject& host, int sortingOrder) {
    auto& canvas = host.Add<engine::Canvas>(engine::CanvasStyle{.Order = sortingOrder});
    // Comes after the canvas is added, since the profile works on an existing canvas.
    UiPlatformProfile::Configure(canvas);
    return canvas;
}

engine::CanvasRect& CreateModalRoot(SceneObject& parent, std::string name, engine::Vec2 preferredSize) {
    // Added before the panel, so it is drawn behind it. It stretches over the parent itself and so
    // also covers the margins outside the safe area.
    CreateImage("Dim", parent, Overlay).GetRect().Stretch();

    auto& panel = CreateImage(std::move(name), UiSafeArea::Create(parent).Object(), Panel);
    // The preferred size is given twice: here as the starting size, and below as the size the
    // responsive panel works from.
    panel.GetRect().Place(Align::Center, {}, preferredSize);
    panel.Object().Add<RuntimeResponsivePanel>().Configure(preferredSize, SmallestModalPanel,
                                                           UiPlatformProfile::Of(parent.GetEngine()).ModalMargin);
    panel.SetOutline(PanelOutline, {2, -2});
    return panel.GetRect();
}

engine::CanvasRect& CreateContainer(std::string name, SceneObject& parent) {
    return parent.AddChild<engine::CanvasRect>(std::move(name));
}

engine::CanvasImage& CreateImage(std::string name, SceneObject& parent, engine::Color color) {
    return parent.AddChild<engine::CanvasImage>(std::move(name), color);
}

engine::Text& CreateText(std::string name, SceneObject& parent, std::string_view value, float size, FontStyle style,
                         Align alignment) {
    // Normal leaves both flags off. The styles exclude each other, so bold italic can't be asked
    // for here.
    const engine::TextStyle textStyle{
        .Size = size, .Bold = style == FontStyle::Bold, .Italic = style == FontStyle::Italic, .Align = alignment};
    // Created empty, because the binding below supplies the text, from a key or as plain text.
    auto& text = parent.AddChild<engine::Text>(std::move(name), "", textStyle);
    shell::GameLocalizationUi::Bind(text, value);
    return text;
}

engine::Button& CreateButton(std::string name, SceneObject& parent, std::string_view label,
                             std::function<void()> action, float preferredHeight) {
    // Button is this namespace's background colour here; the widget type is engine::Button.
    auto& object = CreateControl(std::move(name), parent, Button, preferredHeight);
    auto& button = object.Add<engine::Button>(std::move(action));
    button.SetTints(ButtonTints);
    // The caption fills the button except for insets of 12 at the sides and 6 above and below.
    CreateText("Label", object, label, 20, FontStyle::Bold).GetRect().Stretch(Insets::Sides(12, 6));
    return button;
}

engine::TextField& CreateInput(std::string name, SceneObject& parent, std::string_view placeholderValue,
                               float preferredHeight) {
    auto& field = CreateControl(std::move(name), parent, Surface, preferredHeight).Add<engine::TextField>(InputStyle);
    // Binds the placeholder's text object alone, so a change of language leaves the typed text
    // untouched.
    shell::GameLocalizationUi::Bind(field.Placeholder(), placeholderValue);
    return field;
}

// Takes the distances from the parent's edges; with the defaults of 0 the rect fills its parent.
void Stretch(engine::CanvasRect& rect, float left, float top, float right, float bottom) {
    rect.Stretch({.Left = left, .Top = top, .Right = right, .Bottom = bottom});
}

engine::VerticalLayout& AddVerticalLayout(SceneObject& target, float spacing, Insets padding) {
    // Height is not expanded, so the children stack from the top and spare room stays below them.
    return target.Add<engine::VerticalLayout>(
        engine::StackStyle{.Padding = padding, .Spacing = spacing, .Align = Align::Top, .ExpandWidth = true});
}

engine::HorizontalLayout& AddHorizontalLayout(SceneObject& target, float spacing, Insets padding) {
    return target.Add<engine::HorizontalLayout>(engine::StackStyle{
        .Padding = padding, .Spacing = spacing, .Align = Align::Center, .ExpandWidth = true, .ExpandHeight = true});
}

// The height parameters come before the width ones. Layout(target, 58) requests only a height of
// 58, and Layout(target, -1, 1) only a flexible height of 1.
engine::CanvasRect& Layout(SceneObject& target, float preferredHeight, float flexibleHeight, float preferredWidth,
                           float flexibleWidth) {
    return engine::RectOf(target).Request({.Width = UnlessNegative(preferredWidth),
                                           .Height = UnlessNegative(preferredHeight),
                                           .FlexibleWidth = UnlessNegative(flexibleWidth),
                                           .FlexibleHeight = UnlessNegative(flexibleHeight)});
}

}  // namespace quarne::ui::RuntimeMenuKit
