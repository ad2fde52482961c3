/*
 * Builds a cover with a spinner, a message and a bar, and turns the spinner on each update.
 * OnCreate makes the parts that the other methods write to, so it has to run first. Show brings
 * the cover up and hands its text and number to SetProgress, which can then be called alone to
 * move the bar.
 */
#include "ui/states/quarne_loading_overlay.hpp"

#include "engine/canvas/widgets/slider.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

using engine::Align;

constexpr float FullTurn = 360;
constexpr engine::TextStyle MessageStyle{.Size = 18, .Align = Align::Center, .Color = QuarneUiTheme::Text};
constexpr engine::SliderStyle BarStyle{
    .TrackColor = QuarneUiTheme::SurfaceRaised, .FillColor = QuarneUiTheme::PrimaryHover, .HandleSize = std::nullopt};

}  // namespace

void QuarneLoadingOverlay::OnCreate() {
    CanvasElement::OnCreate();
    SetBackground(Object(), QuarneUiTheme::Overlay).GetRect().Stretch().IgnoreLayout();

    spinner = Object().AddChild<engine::CanvasImage>("Spinner", QuarneUiTheme::PrimaryHover).Object();
    engine::RectOf(*spinner).Place(Align::Center, {}, {42, 42});
    messageText = Object().AddChild<engine::Text>("Message", "", MessageStyle);
    messageText->GetRect().Place(Align::Center, {0, -48}, {420, 30});
    progress = Object().AddChild<engine::Slider>("Progress", BarStyle);
    progress->GetRect().Place(Align::Center, {0, -82}, {320, 14});
    Hide();
}

void QuarneLoadingOverlay::OnUpdate() {
    // Unscaled time keeps it turning while game time stands still. A step of 0.1 s from 0 gives
    // -16, which wraps to 344.
    spinnerAngle = engine::Repeat(spinnerAngle - RotationSpeed * Time().UnscaledDelta, FullTurn);
    spinner->SetLocalRotation(engine::AxisRotation(spinnerAngle, engine::Forward));
}

void QuarneLoadingOverlay::Show(std::string_view message, float normalizedProgress) {
    Object().SetActive(true);
    // Siblings added since would otherwise be drawn over the cover.
    Object().MoveToLastSibling();
    SetProgress(normalizedProgress, message);
    // Has to follow SetProgress, which switches the bar on: the default -1 is clamped to 0 there,
    // and the bar is hidden here.
    progress->Object().SetActive(normalizedProgress >= 0);
}

void QuarneLoadingOverlay::SetProgress(float value, std::optional<std::string_view> message) {
    progress->Object().SetActive(true);
    progress->SetValue(engine::Clamp01(value));
    if (message)
        messageText->SetText(*message);
}

}  // namespace quarne::ui
