#include "screens/login/login_card.hpp"

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "screens/failure_explanation.hpp"
#include "screens/login/credential_rules.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"

#include <utility>

namespace quarne::screens {
namespace {

using engine::Align;
using engine::Color;
using shell::GameLocalizationUi::Bind;
using shell::GameLocalizationUi::ShowVerbatim;

constexpr engine::Vec3 Panel{0.025f, 0.038f, 0.058f};
constexpr Color Control{0.045f, 0.072f, 0.108f, 1};
constexpr Color ControlOutline{0.12f, 0.22f, 0.32f, 0.9f};
constexpr Color StatusColor{1, 0.72f, 0.32f, 1};

struct ButtonLook {
    Color Fill;
    Color Outline;
};

constexpr ButtonLook PrimaryButton{.Fill{0.08f, 0.35f, 0.58f, 1}, .Outline{0.14f, 0.65f, 1, 0.95f}};
constexpr ButtonLook SecondaryButton{.Fill{0.055f, 0.1f, 0.16f, 1}, .Outline{0.12f, 0.22f, 0.32f, 0.85f}};
constexpr engine::WidgetTints ButtonTints{
    .Highlighted{1.15f, 1.15f, 1.15f, 1},
    .Pressed{0.75f, 0.82f, 0.9f, 1},
    .Selected{1.15f, 1.15f, 1.15f, 1},
};

/// A password's row is shared: the button takes its right end.
constexpr float VisibilityButtonWidth = 110;
constexpr float VisibilityButtonGap = 10;

constexpr float DetailGap = 8;
constexpr float DetailHeight = 44;

void PlaceInRow(engine::CanvasRect& rect, CardRow row) {
    rect.Span({0, 1}, {1, 1}, {row.Left, -row.Bottom}, {-row.Right, -row.Top});
}

}  // namespace

PasswordField::PasswordField(engine::TextField& input, engine::Button& visibilityButton)
    : Input(input), VisibilityButton(visibilityButton) {
    SetVisible(false);
    VisibilityButton.WhenClicked([field = *this] { field.SetVisible(field.Input.IsPassword()); });
}

void PasswordField::SetVisible(bool visible) const {
    Input.SetPassword(!visible);
    Bind(*VisibilityButton.Object().GetInChildren<engine::Text>(engine::Search::All),
         visible ? shell::LocalizationKeys::Auth.Hide : shell::LocalizationKeys::Auth.Show);
}

void PasswordField::SetInteractable(bool value) const {
    Input.SetInteractable(value);
    VisibilityButton.SetInteractable(value);
}

void StatusLine::Show(std::string_view key) const {
    Bind(message, key);
    ShowVerbatim(detail, "");
}

void StatusLine::ShowFailure(std::string_view failure) const {
    // Further lines hold the transport's counters, which the log has.
    const auto firstLine = failure.substr(0, failure.find('\n'));
    const auto explanation = TryExplainFailure(failure);
    Show(explanation.value_or(""));
    ShowVerbatim(explanation ? detail : message, firstLine);
}

LoginCard::LoginCard(engine::SceneObject& parent, std::string name, const LoginCardStyle& style)
    : panel(parent.AddChild(std::move(name))), size(style.Size) {
    auto& image = panel.Add<engine::CanvasImage>(Color(Panel, style.Opacity));
    image.GetRect().Place(Align::Center, style.Position, size);
    image.SetOutline(style.Outline);
}

void LoginCard::SetVisible(bool value) const {
    panel.SetActive(value);
}

engine::Button& LoginCard::CreateButton(engine::SceneObject& parent, std::string name, std::string_view labelKey,
                                        Emphasis emphasis) {
    const auto& look = emphasis == Emphasis::Primary ? PrimaryButton : SecondaryButton;
    auto& image = parent.AddChild<engine::CanvasImage>(std::move(name), look.Fill);
    image.SetOutline(look.Outline);

    auto& label = image.Object().AddChild<engine::Text>(
        "Label", "", engine::TextStyle{.Size = 17, .Bold = true, .Align = Align::Center});
    label.GetRect().Stretch();
    Bind(label, labelKey);

    auto& button = image.Object().Add<engine::Button>();
    button.SetTints(ButtonTints);
    return button;
}

engine::Text& LoginCard::AddText(std::string name, std::string_view key, engine::TextStyle style, CardRow row) const {
    style.Align = Align::Center;
    auto& text = panel.AddChild<engine::Text>(std::move(name), "", style);
    PlaceInRow(text.GetRect(), row);
    Bind(text, key);
    return text;
}

engine::Button& LoginCard::AddButton(std::string name, std::string_view labelKey, Emphasis emphasis,
                                     CardRow row) const {
    auto& button = CreateButton(panel, std::move(name), labelKey, emphasis);
    PlaceInRow(button.GetRect(), row);
    return button;
}

engine::TextField& LoginCard::AddInput(std::string name, std::string_view placeholderKey, std::size_t characterLimit,
                                       CardRow row) const {
    auto& image = panel.AddChild<engine::CanvasImage>(std::move(name), Control);
    image.SetOutline(ControlOutline);
    PlaceInRow(image.GetRect(), row);

    auto& input = image.Object().Add<engine::TextField>(engine::TextFieldStyle{
        .Typed{.Size = 17},
        .Placeholder{.Size = 17, .Color{0.42f, 0.5f, 0.6f, 1}},
        .Padding = engine::Insets::Sides(18, 8),
        .CaretColor = Accent,
        .CharacterLimit = characterLimit,
    });
    Bind(input.Placeholder(), placeholderKey);
    return input;
}

PasswordField LoginCard::AddPassword(std::string inputName, std::string buttonName, std::string_view placeholderKey,
                                     CardRow row) const {
    auto inputRow = row;
    inputRow.Right += VisibilityButtonWidth + VisibilityButtonGap;
    auto buttonRow = row;
    buttonRow.Left = size.x - row.Right - VisibilityButtonWidth;

    auto& input = AddInput(std::move(inputName), placeholderKey, MaxPasswordLength, inputRow);
    return {input, AddButton(std::move(buttonName), "", Emphasis::Secondary, buttonRow)};
}

engine::Toggle& LoginCard::AddToggle(std::string name, std::string_view labelKey, CardRow row) const {
    const engine::ToggleStyle style{
        .BoxColor = Control, .MarkColor = Accent, .Label{.Size = 14.5f, .Color{0.68f, 0.76f, 0.86f, 1}}};
    auto& toggle = panel.AddChild<engine::Toggle>(std::move(name), style);
    toggle.Background().SetOutline(ControlOutline);
    PlaceInRow(toggle.GetRect(), row);
    Bind(toggle.Label(), labelKey);
    return toggle;
}

StatusLine LoginCard::AddStatus(float textSize, CardRow row) const {
    const CardRow belowCard{
        .Left = 0, .Top = size.y + DetailGap, .Right = 0, .Bottom = size.y + DetailGap + DetailHeight};
    return {AddText("Status", "", {.Size = textSize, .Bold = true, .Color = StatusColor}, row),
            AddText("FailureDetail", "", {.Size = 15}, belowCard)};
}

}  // namespace quarne::screens
