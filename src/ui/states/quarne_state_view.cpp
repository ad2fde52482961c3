/*
 * Lays out a title, a message and an action button in a centred column, which Show fills and
 * reveals. The parts are made in OnCreate, so Show relies on it having run. The derived class
 * decides only the colour of the title, which is read once, during OnCreate.
 */
#include "ui/states/quarne_state_view.hpp"

#include "base/text.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {

using engine::Align;

void QuarneStateView::OnCreate() {
    CanvasElement::OnCreate();
    SetBackground(Object(), QuarneUiTheme::Surface);
    Object().GetOrAdd<engine::VerticalLayout>().SetStyle(
        {.Padding = engine::Insets::All(20), .Spacing = 8, .Align = Align::Center, .ExpandWidth = true});

    titleText =
        AddTextRow(Object(), "Title", {.Size = 22, .Bold = true, .Align = Align::Center, .Color = Accent()}, 34);
    messageText =
        AddTextRow(Object(), "Message", {.Size = 16, .Align = Align::Center, .Color = QuarneUiTheme::MutedText}, 64);
    actionButton = Object().AddChild<QuarneButton>("Action");
    actionButton->GetRect().Request({.Width = 180, .Height = 42, .MinHeight = 42});
    actionButton->Object().SetActive(false);
}

void QuarneStateView::Show(std::string_view title, std::string_view message, std::string_view actionLabel,
                           std::function<void()> action) {
    Object().SetActive(true);
    titleText->SetText(title);
    messageText->SetText(message);
    // Has to be tested before the next line moves the action away. Configure runs even for a
    // hidden button, so that an action from an earlier Show does not linger.
    actionButton->Object().SetActive(action && !base::IsBlank(actionLabel));
    actionButton->Configure(actionLabel, std::move(action));
}

}  // namespace quarne::ui
