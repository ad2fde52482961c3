/*
 * Lays its object out as a column, with a header of fixed height and a content area that takes the
 * rest. The close button and, if allowed, a click on the cover both go through `Close`, so
 * listeners hear of either. Opening and closing only switch the object on and off, so the content
 * survives.
 */
#include "ui/dialogs/quarne_modal_window.hpp"

#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {

void QuarneModalWindow::OnCreate() {
    CanvasElement::OnCreate();
    SetBackground(Object(), QuarneUiTheme::Panel);
    Object().GetOrAdd<engine::VerticalLayout>().SetStyle(
        {.Padding = engine::Insets::Sides(16, 14), .Spacing = 10, .ExpandWidth = true});
    BuildHeader();
    contentRoot = Object().AddChild<engine::CanvasRect>("Content").Request({.FlexibleHeight = 1});
}

void QuarneModalWindow::BuildHeader() {
    auto& header = Object().AddChild("Header");
    engine::RectOf(header).Request({.Height = 46, .MinHeight = 46});
    header.Add<engine::HorizontalLayout>(engine::StackStyle{.Spacing = 8, .ExpandHeight = true});

    titleText = header.AddChild<engine::Text>(
        "Title", "", engine::TextStyle{.Size = 24, .Bold = true, .Color = QuarneUiTheme::Text});
    titleText->GetRect().Request({.FlexibleWidth = 1});

    auto& close = header.AddChild<QuarneIconButton>("Close");
    close.Configure("×", [this] { Close(); });
    close.GetRect().Request({.Width = 46, .Height = QuarneUiTheme::CompactHeight});
}

void QuarneModalWindow::Configure(std::string_view title, bool closeOnOverlay) {
    titleText->SetText(title);
    if (!Overlay)
        return;
    auto& cover = Overlay->Object().GetOrAdd<engine::Button>();
    // Cleared first, so that configuring twice does not make one click close twice, and so that
    // passing false takes back an earlier true. Listeners added by others go as well.
    cover.Clicked.Clear();
    if (closeOnOverlay)
        Listen(cover.Clicked, [this] { Close(); });
}

void QuarneModalWindow::Open() {
    Object().SetActive(true);
    Object().MoveToLastSibling();
}

void QuarneModalWindow::Close() {
    Object().SetActive(false);
    // Raised once the window is hidden, so a listener that opens it again is not undone.
    Closed.Raise();
}

}  // namespace quarne::ui
