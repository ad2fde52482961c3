/*
 * Builds the loading overlay in code and keeps pointers to the widgets that change later. The
 * constructor stacks a backdrop, a shade and a card with title, status, progress, log and buttons.
 * The setters then only alter those widgets, so they rely on the canvas under `parent` still
 * existing. One widget group over the whole canvas carries opacity and input for everything on it.
 */
#include "shell/loading/loading_screen_view.hpp"

#include "base/rounding.hpp"
#include "base/text.hpp"
#include "engine/assets/assets.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "engine/render/texture.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"

namespace quarne::shell {
namespace {

using namespace engine;

constexpr Color Accent{0.18f, 0.68f, 1, 1};
constexpr Color Panel{0.025f, 0.04f, 0.065f, 0.94f};
constexpr Color LogPanel{0.01f, 0.02f, 0.035f, 0.64f};
constexpr Color FailedLogPanel{0.12f, 0.005f, 0.005f, 0.96f};
constexpr Color FailedStatus{1, 0.18f, 0.18f, 1};
constexpr Color LogText{1, 0.22f, 0.22f, 1};
constexpr Color ButtonFace{0.08f, 0.17f, 0.27f, 1};
constexpr Color PlainBackground{0.13f, 0.16f, 0.2f, 1};
constexpr Color Shade{0, 0, 0, 0.54f};
constexpr int SortingOrder = 32000;
// Only the width takes effect as a limit, since the card's height is fitted to its content.
constexpr Vec2 CardSize{1760, 650};
constexpr float CardMargin = 24;

SceneObject& AddCard(SceneObject& canvas) {
    auto& card = canvas.AddChild<CanvasImage>("LoadingCard", Panel).Object();
    card.Add<VerticalLayout>(StackStyle{.Padding = {.Left = 54, .Top = 38, .Right = 54, .Bottom = 34},
                                        .Spacing = 18,
                                        .Align = Align::Top,
                                        .ExpandWidth = true});
    auto& rect = RectOf(card).Place({0.5f, 0.15f}, {0.5f, 0}, {0, 0}, CardSize).FitToContent(Fit::Height);

    // The canvas scales with the height alone, so a squarer screen is narrower than the card.
    const auto narrow = [&rect, &screen = RectOf(canvas)] {
        // The margin counts on both sides: a canvas 1600 wide gives a card of 1552, while one of
        // 1920 leaves room for the full 1760.
        rect.SetSize({std::min(CardSize.x, screen.Size().x - 2 * CardMargin), CardSize.y});
    };
    rect.Listen(RectOf(canvas).Resized, narrow);
    // Sets the width at once, without waiting for the first resize.
    narrow();
    return card;
}

SceneObject& AddRow(SceneObject& card, std::string name, float height) {
    auto& row = card.AddChild(std::move(name));
    row.Add<HorizontalLayout>(StackStyle{.Spacing = 12, .Align = Align::Center, .ExpandHeight = true});
    // A flexible height of 0 keeps the row at the requested height instead of sharing in spare
    // space.
    RectOf(row).Request({.Height = height, .FlexibleHeight = 0});
    return row;
}

}  // namespace

// The details action captures `this`, so the view must stay at its address for as long as the
// button exists. The loading screen therefore constructs it in place inside its optional.
LoadingScreenView::LoadingScreenView(SceneObject& parent, std::function<void()> retry, std::function<void()> cancel)
    : texts(parent.GetEngine().Service<GameLocalization>()) {
    auto& card = AddCard(BuildBackdrop(parent));
    card.AddChild<Text>("Title", "QUARNE GAME", TextStyle{.Size = 30, .Bold = true, .Color = Accent})
        .GetRect()
        .Request({.Height = 28});
    // A long status may shrink from size 46 down to 20 to fit the fixed height.
    status = &card.AddChild<Text>("Status", texts.Get(LocalizationKeys::Extended.LoadingPreparingWorld),
                                  TextStyle{.Size = 46, .Bold = true, .MinSize = 20});
    status->GetRect().Request({.Height = 72});
    BuildProgressRow(card);
    BuildLogPanel(card);

    auto& buttons = AddRow(card, "Buttons", 82);
    detailsButton = &AddButton(buttons, LocalizationKeys::Extended.LoadingDetails, [this] {
        detailed = !detailed;
        RefreshLog();
    });
    retryButton = &AddButton(buttons, LocalizationKeys::Extended.LoadingRetry, std::move(retry));
    cancelButton = &AddButton(buttons, LocalizationKeys::Common.Cancel, std::move(cancel));
    // Takes up the width left over, which keeps the buttons together at the start of the row.
    RectOf(buttons.AddChild("Spacer")).Request({.FlexibleWidth = 1});
}

SceneObject& LoadingScreenView::BuildBackdrop(SceneObject& parent) {
    auto& canvas =
        parent.AddChild<Canvas>("RuntimeLoadingCanvas", CanvasStyle{.Order = SortingOrder, .MatchHeight = 1}).Object();
    group = &canvas.Add<WidgetGroup>();
    const auto picture = parent.GetEngine().Service<Assets>().Load<Texture>("Quarne/UI/Loading/loading-background");
    // White leaves the picture's own colours unchanged. If the picture is not found, the image
    // becomes a plain dark surface.
    auto& background = canvas.AddChild<CanvasImage>("Background", picture ? White : PlainBackground);
    background.SetTexture(picture);
    background.GetRect().Stretch();
    // Added after the picture and before the card, so it darkens the picture but not the card.
    canvas.AddChild<CanvasImage>("Shade", Shade).GetRect().Stretch();
    return canvas;
}

void LoadingScreenView::BuildProgressRow(SceneObject& card) {
    auto& row = AddRow(card, "ProgressRow", 62);
    progress = &row.AddChild<Slider>("LoadingProgress",
                                     SliderStyle{.FillColor = Accent, .TrackHeight = 16, .HandleSize = std::nullopt});
    progress->GetRect().Request({.FlexibleWidth = 1});
    percentage = &row.AddChild<Text>("Percentage", "0%",
                                     TextStyle{.Size = 30, .Bold = true, .Align = Align::Right, .Color = Accent});
    // The fixed width keeps the bar from changing length as the text grows from "0%" to "100%".
    percentage->GetRect().Request({.Width = 120});
}

void LoadingScreenView::BuildLogPanel(SceneObject& card) {
    logPanel = &card.AddChild<CanvasImage>("LogPanel", LogPanel);
    logPanel->GetRect().Request({.Height = 300});
    // It may shrink far, because the line that matters after a failure is the last one.
    logText = &logPanel->Object().AddChild<Text>(
        "Log", "", TextStyle{.Size = 30, .Align = Align::TopLeft, .Color = LogText, .MinSize = 10});
    logText->GetRect().Stretch(Insets::Sides(14, 8));
}

Button& LoadingScreenView::AddButton(SceneObject& row, std::string_view labelKey, std::function<void()> action) {
    const auto label = texts.Get(labelKey);
    // The object's name contains the translated label, so it differs between languages and is no
    // stable key for finding the button.
    auto& object = row.AddChild<CanvasImage>(label + "Button", ButtonFace).Object();
    RectOf(object).Request({.Width = 260});
    object.AddChild<Text>("Label", label, TextStyle{.Size = 28, .Bold = true, .Align = Align::Center})
        .GetRect()
        .Stretch();
    // Starts hidden. Retry and Cancel appear when `ShowRetry` and `ShowCancel` activate them.
    object.SetActive(false);
    return object.Add<Button>(std::move(action));
}

void LoadingScreenView::SetStatus(std::string_view text) {
    // A blank text falls back to the general loading message, so the line is not left empty.
    status->SetText(base::IsBlank(text) ? texts.Get(LocalizationKeys::Extended.LoadingWorld) : text);
}

void LoadingScreenView::SetProgress(float fraction) {
    // The comparison is false for NaN as well as for negative values, so both become 0. A value
    // such as 1.2 is cut to 1.
    fraction = fraction > 0 ? Clamp01(fraction) : 0;
    progress->SetValueSilently(fraction);
    // Halves go to the even number: 0.125 shows 12% and 0.375 shows 38%. Because of the rounding,
    // 0.996 already reads 100%, so the text alone does not prove that loading is done.
    percentage->SetText(base::Format("{0}%", base::RoundHalfToEven(fraction * 100)));
}

// Keeps both versions, so that switching between them needs no new text from the loading screen.
void LoadingScreenView::SetLog(std::string compact, std::string full) {
    compactLog = std::move(compact);
    detailedLog = std::move(full);
    RefreshLog();
}

void LoadingScreenView::RefreshLog() {
    logText->SetText(detailed ? detailedLog : compactLog);
    detailsButton->Object()
        .GetInChildren<Text>(Search::All)
        ->SetText(
            texts.Get(detailed ? LocalizationKeys::Extended.LoadingHide : LocalizationKeys::Extended.LoadingDetails));
}

// Sets both colours in either case, so passing false fully undoes the look of an earlier failure.
void LoadingScreenView::SetFailureVisual(bool failed) {
    status->SetColor(failed ? FailedStatus : White);
    logPanel->SetColor(failed ? FailedLogPanel : LogPanel);
}

// The two go together: when disabled, the overlay's buttons do not respond and the pointer is no
// longer held back from what lies beneath.
void LoadingScreenView::SetInteraction(bool enabled) {
    group->SetInteractable(enabled);
    group->SetBlocksPointer(enabled);
}

void LoadingScreenView::SetAlpha(float alpha) {
    group->SetAlpha(alpha);
}

void LoadingScreenView::ShowRetry(bool shown) {
    retryButton->Object().SetActive(shown);
    // Selected only when shown, so that keyboard or gamepad focus does not land on a hidden
    // button.
    if (shown)
        retryButton->Select();
}

void LoadingScreenView::ShowCancel(bool shown) {
    cancelButton->Object().SetActive(shown);
}

}  // namespace quarne::shell
