/*
 * Joins a text field with a button that empties it. Typing arrives through the input's own signal,
 * which updates the button and is passed on as Changed. SetText writes silently and so has to
 * update the button itself, and the clear button takes that same path.
 */
#include "ui/widgets/quarne_search_field.hpp"

#include "engine/canvas/widgets/text_field.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

/// The wide right padding is the room of the clear button.
constexpr engine::TextFieldStyle InputStyle{
    .Typed{.Size = 16, .Color = QuarneUiTheme::Text},
    .Placeholder{.Size = 16, .Italic = true, .Color = QuarneUiTheme::MutedText, .Wrap = false},
    .Padding{.Left = 14, .Top = 6, .Right = 46, .Bottom = 6},
};

}  // namespace

void QuarneSearchField::OnCreate() {
    CanvasElement::OnCreate();
    SetBackground(Object(), QuarneUiTheme::Surface);
    input = Object().Get<engine::TextField>();
    // InputStyle applies only to an input made here; one that is already on the object keeps its
    // own look.
    if (!input)
        input = Object().Add<engine::TextField>(InputStyle);
    Listen(input->Changed, [this](const std::string& text) {
        RefreshClearButton();
        Changed.Raise(text);
    });

    auto& clear = Object().AddChild<QuarneIconButton>("Clear");
    clear.Configure("×", [this] { SetText(""); });
    // With a width of 36 and an offset of 5, the button takes 41 of the 46 units of padding at the
    // input's right.
    clear.GetRect().Place(engine::Align::Right, {-5, 0}, {36, 34});
    clear.Label().GetRect().Stretch();  // The usual padding would leave the sign no room.
    clearButton = clear.Object();

    Configure();
    // An input that was found may already hold text, for which no signal has been raised here.
    RefreshClearButton();
}

void QuarneSearchField::Configure(std::string_view placeholder) {
    input->Placeholder().SetText(placeholder);
}

const std::string& QuarneSearchField::GetText() const {
    return input->GetText();
}

void QuarneSearchField::SetText(std::string_view text) {
    input->SetTextSilently(text);
    RefreshClearButton();
}

void QuarneSearchField::Focus() {
    input->Select();
}

void QuarneSearchField::RefreshClearButton() {
    clearButton->SetActive(!GetText().empty());
}

}  // namespace quarne::ui
