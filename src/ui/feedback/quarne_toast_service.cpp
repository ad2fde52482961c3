/*
 * Shows messages one at a time in the top right corner. `Show` puts a toast in the queue and
 * starts a worker if none is running; the worker takes the oldest, waits while it slides in, stays
 * and slides out, and then looks at the queue again. The service and its canvas are made on first
 * use and kept across scene loads.
 */
#include "ui/feedback/quarne_toast_service.hpp"

#include "base/text.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/scene/singleton.hpp"
#include "ui/feedback/quarne_ui_motion.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/platform/ui_platform_profile.hpp"

namespace quarne::ui {
namespace {

using engine::Align;

/// Above the pause menu and the confirmation dialog.
constexpr int SortingOrder = 45000;
constexpr engine::Vec2 ToastSize{390, 74};
constexpr engine::Vec2 RestingPosition{0, 0};
constexpr engine::Vec2 OutsidePosition{34, 0};

// Limits in seconds on what a caller may ask for: 0.2 becomes 1, and 20 becomes 8.
constexpr float ShortestStay = 1;
constexpr float LongestStay = 8;
constexpr float SlideInSeconds = 0.16f;
constexpr float SlideOutSeconds = 0.14f;

engine::Color ColorOf(QuarneToastType type) {
    switch (type) {
    case QuarneToastType::Success: return {0.12f, 0.42f, 0.24f, 0.97f};
    case QuarneToastType::Warning: return {0.56f, 0.36f, 0.08f, 0.97f};
    case QuarneToastType::Error: return {0.55f, 0.13f, 0.15f, 0.97f};
    default: return {0.12f, 0.28f, 0.52f, 0.97f};
    }
}

/// The card grows downward when the message needs more than two lines.
engine::SceneObject& CreateCard(engine::SceneObject& host, std::string_view message, engine::Color color) {
    auto& card = RuntimeMenuKit::CreateImage("Toast", host, color).Object();
    // The card starts at its outside position, where the slide begins, so it does not flash at its
    // resting place first.
    engine::RectOf(card)
        .Place(Align::TopRight, OutsidePosition, ToastSize)
        .Request({.MinHeight = ToastSize.y})
        .FitToContent(engine::Fit::Height);
    card.Add<engine::VerticalLayout>(
        engine::StackStyle{.Padding = engine::Insets::Sides(16, 10), .Align = Align::Left, .ExpandWidth = true});
    RuntimeMenuKit::CreateText("Message", card, message, UiPlatformProfile::Of(host.GetEngine()).BodyFontSize,
                               RuntimeMenuKit::FontStyle::Normal, Align::Left);
    return card;
}

}  // namespace

QuarneToastService& QuarneToastService::Shared(engine::Engine& engine) {
    return engine::EnsureSingleton<QuarneToastService>(engine, "QuarneToastService");
}

void QuarneToastService::Show(engine::Engine& engine, std::string_view message, QuarneToastType type, float duration) {
    // Checked before `Shared`, so a blank message does not even create the service.
    if (base::IsBlank(message))
        return;
    auto& service = Shared(engine);
    // The text is copied because the caller's view may be gone before its turn comes. It is queued
    // before the worker starts, since a worker that finds an empty queue ends at once.
    service.queue.push_back({std::string(message), type, engine::Clamp(duration, ShortestStay, LongestStay)});
    if (!service.worker.IsRunning())
        service.worker = service.StartRoutine(service.WorkOffQueue());
}

void QuarneToastService::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    auto& canvas = Object().AddChild("ToastCanvas");
    RuntimeMenuKit::CreateCanvas(canvas, SortingOrder);
    host = RuntimeMenuKit::CreateContainer("ToastHost", canvas)
               .Place(Align::TopRight, {-24, -24}, {ToastSize.x, 600})
               .Object();
}

engine::Routine QuarneToastService::WorkOffQueue() {
    // Tested again after each toast, so messages that arrive meanwhile are shown by this same
    // worker. A second worker would put two cards in the same spot.
    while (!queue.empty()) {
        auto oldest = std::move(queue.front());
        queue.pop_front();
        co_await Present(std::move(oldest));
    }
}

// The toast is taken by value, so that it lives in the routine across its waits.
engine::Routine QuarneToastService::Present(Toast toast) {
    const engine::Handle group = CreateCard(*host, toast.Message, ColorOf(toast.Type)).Add<engine::WidgetGroup>();
    co_await QuarneUiMotion::FadeAndSlide(*group, group->GetRect(), 0, 1, OutsidePosition, RestingPosition,
                                          SlideInSeconds);
    // The slides come on top of the stay: a duration of 3 keeps the card for about 0.16 + 3 + 0.14
    // = 3.3 seconds. Unscaled time lets it run out while the game is paused.
    co_await engine::UnscaledSeconds(toast.Duration);
    co_await QuarneUiMotion::FadeAndSlide(*group, group->GetRect(), 1, 0, RestingPosition, OutsidePosition,
                                          SlideOutSeconds);
    group->Object().Destroy();
}

}  // namespace quarne::ui
