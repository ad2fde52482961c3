/*
 * Wraps the engine's button with a themed background, a caption and sounds. OnCreate collects or
 * adds the parts, and the setters then work on them. Configure sets caption and action together
 * and adds the click sound, whereas SetAction alone replaces the listener without one. The icon
 * variant builds on the same parts and adds a picture.
 */
#include "ui/widgets/quarne_button.hpp"

#include "base/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "shell/audio/ui_sound_emitter.hpp"
#include "ui/feedback/quarne_ui_audio_service.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

constexpr engine::TextStyle CaptionStyle{
    .Size = 18, .Bold = true, .Align = engine::Align::Center, .Color = QuarneUiTheme::Text, .Wrap = false};

constexpr engine::WidgetTints ButtonTints{
    .Highlighted{0.96f, 0.98f, 1, 1},
    .Pressed{0.82f, 0.86f, 0.92f, 1},
    .Disabled{0.52f, 0.52f, 0.52f, 0.72f},
    .FadeSeconds = 0.08f,
};

}  // namespace

void QuarneButton::OnCreate() {
    CanvasElement::OnCreate();
    background = Object().GetOrAdd<engine::CanvasImage>();
    button = Object().GetOrAdd<engine::Button>();
    button->SetTargetGraphic(background.Get());
    button->SetNavigation({});
    button->SetTints(ButtonTints);
    // This class plays hover and click sounds itself, so the general emitter must not add its own.
    shell::UiSoundEmitter::Exempt(*button);

    // A caption that the object already has is used where it lies; only a new one is stretched
    // over the button. Both get the same style.
    label = Object().GetInChildren<engine::Text>(engine::Search::All);
    if (!label) {
        label = Object().AddChild<engine::Text>("Label");
        label->GetRect().Stretch(engine::Insets::Sides(QuarneUiTheme::CornerPadding, 5));
    }
    label->SetStyle(CaptionStyle);
    // The caption covers the button and would otherwise catch the pointer in its place.
    label->SetHitTarget(false);
    RefreshVisual();
}

void QuarneButton::Configure(std::string_view text, std::function<void()> action) {
    SetText(text);
    // One listener does both, so that the sound is heard even when the action destroys or rebinds the button.
    SetAction([run = std::move(action), &engine = GetEngine()] {
        // An empty action is allowed: the click then only makes its sound.
        if (run)
            run();
        QuarneUiAudioService::Shared(engine).Play(QuarneUiSound::Click);
    });
    RefreshVisual();
}

void QuarneButton::SetText(std::string_view text) {
    label->SetText(text);
}

void QuarneButton::SetAction(std::function<void()> action) {
    // Without this, the earlier actions would run as well on each click.
    button->Clicked.Clear();
    button->WhenClicked(std::move(action));
}

void QuarneButton::SetBusy(bool busy, std::string_view busyText) {
    SetInteractable(!busy);
    if (busy && !base::IsBlank(busyText))
        SetText(busyText);
}

bool QuarneButton::IsInteractable() const {
    // Before OnCreate has found or added the button, the answer is false, and SetInteractable does
    // nothing.
    return button && button->IsInteractable();
}

void QuarneButton::SetInteractable(bool value) {
    if (button)
        button->SetInteractable(value);
}

void QuarneButton::SetSelected(bool value) {
    selected = value;
    RefreshVisual();
}

void QuarneButton::RefreshVisual() {
    // The base colour tells only whether the button is selected; hover, press and lock are left to
    // ButtonTints.
    if (background)
        background->SetColor(selected ? QuarneUiTheme::Primary : QuarneUiTheme::SurfaceRaised);
}

void QuarneButton::OnPointerEnter(const engine::PointerEvent&) {
    // A locked button stays silent under the pointer.
    if (button && button->IsUsable())
        QuarneUiAudioService::Shared(GetEngine()).Play(QuarneUiSound::Hover);
}

void QuarneIconButton::OnCreate() {
    QuarneButton::OnCreate();
    if (const auto* given = Object().FindChild("Icon"))
        icon = given->Get<engine::CanvasImage>();
    // An image that was found keeps its place, sprite and visibility; the settings below are for a
    // new one.
    if (icon)
        return;
    icon = Object().AddChild<engine::CanvasImage>("Icon");
    icon->GetRect().Place(engine::Align::Left, {10, 0}, {24, 24});
    icon->SetHitTarget(false);
    icon->SetEnabled(false);
}

void QuarneIconButton::SetIcon(engine::Asset<engine::Sprite> sprite, bool preserveAspect) {
    // The sprite has to be checked before it is moved from. A null one hides the picture.
    icon->SetEnabled(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
    icon->SetPreserveAspect(preserveAspect);
}

void QuarneIconButton::SetLabelVisible(bool visible) {
    Label().Object().SetActive(visible);
}

}  // namespace quarne::ui
