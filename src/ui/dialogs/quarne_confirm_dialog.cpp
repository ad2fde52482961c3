/*
 * Each call to `Show` builds a new dialog: a dim cover over the parent, with a panel of title,
 * message and two buttons. The action waits in the dialog until `Confirm` takes it out; cancelling
 * destroys the dialog and the action is never run.
 */
#include "ui/dialogs/quarne_confirm_dialog.hpp"

#include "engine/canvas/layout/stack_layout.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

constexpr engine::Color Dim{0, 0, 0, 0.72f};
constexpr float PanelWidth = 460;

}  // namespace

QuarneConfirmDialog& QuarneConfirmDialog::Show(engine::SceneObject& canvasParent, std::string_view title,
                                               std::string_view message, std::string_view confirmLabel,
                                               std::function<void()> onConfirm, std::string_view cancelLabel) {
    auto& dialog = canvasParent.AddChild<QuarneConfirmDialog>("ConfirmDialog");
    dialog.confirmed = std::move(onConfirm);
    // Left out of the parent's layout, so that the cover fills the parent and does not become one
    // more item in its row or column.
    SetBackground(dialog.Object(), Dim).GetRect().Stretch().IgnoreLayout();

    auto& panel = dialog.Object().AddChild<engine::CanvasImage>("Panel", QuarneUiTheme::Panel).Object();
    // The width is fixed, and the height of 0 is only a start that the fit to content replaces.
    engine::RectOf(panel).Place(engine::Align::Center, {}, {PanelWidth, 0}).FitToContent(engine::Fit::Height);
    panel.Add<engine::VerticalLayout>(
        engine::StackStyle{.Padding = engine::Insets::Sides(20, 18), .Spacing = 12, .ExpandWidth = true});
    AddTextRow(panel, "Title", {.Size = 22, .Bold = true, .Color = QuarneUiTheme::Text}, 42).SetText(title);
    AddTextRow(panel, "Message", {.Size = 15, .Color = QuarneUiTheme::Text}, 94).SetText(message);

    auto& actions = panel.AddChild("Actions");
    engine::RectOf(actions).Request({.Height = 42});
    actions.Add<engine::HorizontalLayout>(engine::StackStyle{.Spacing = 10, .ExpandWidth = true, .ExpandHeight = true});
    QuarneUiFactory::Button(actions, "Cancel", cancelLabel, [&dialog] { dialog.Close(); });
    QuarneUiFactory::Button(actions, "Confirm", confirmLabel, [&dialog] { dialog.Confirm(); });
    return dialog;
}

void QuarneConfirmDialog::Confirm() {
    // Taken into a local first, because `Close` destroys the object that owns the member. The
    // member is left empty, so a second call finds nothing to run.
    const auto action = std::exchange(confirmed, {});
    Close();
    if (action)
        action();
}

}  // namespace quarne::ui
