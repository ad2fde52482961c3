/*
 * Draws a full-screen overlay with a status line and a progress bar, and drives it from the
 * service's signals. Failures are collected while the run goes on and shown together at its end.
 * Completion freezes the display, and a short routine then destroys the object and completes the
 * start-up check. The bootstrap puts the service on the same object, so both go together.
 */
#include "content/updates/content_update_startup_view.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "base/text.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "content/updates/content_update_service.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

using engine::Align;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr int AboveEverything = 32767;
constexpr double FailureReadingSeconds = 1.5;

constexpr Color BackdropColor{0.025f, 0.035f, 0.055f, 1};
constexpr Color StatusColor{0.86f, 0.9f, 0.98f, 1};
constexpr Color TrackColor{1, 1, 1, 0.14f};
constexpr Color FillColor{0.22f, 0.56f, 1, 1};
constexpr Color PercentColor{0.7f, 0.76f, 0.86f, 1};

SceneObject& AddCentered(SceneObject& parent, std::string name, float y, Vec2 size) {
    auto& object = parent.AddChild(std::move(name));
    RectOf(object).Place(Align::Center, {0, y}, size);
    return object;
}

engine::CanvasImage& AddFilling(SceneObject& parent, std::string name, Color color) {
    auto& object = parent.AddChild(std::move(name));
    RectOf(object).Stretch();
    return object.Add<engine::CanvasImage>(color);
}

// The smallest size equals the wanted one, which leaves nothing to shrink into, so long text
// spills over its box.
engine::Text& AddText(SceneObject& object, float size, Color color) {
    return object.Add<engine::Text>("", engine::TextStyle{.Size = size,
                                                          .Align = Align::Center,
                                                          .Color = color,
                                                          .Overflow = engine::TextOverflow::Spill,
                                                          .MinSize = size});
}

/// A list of failures spills out of the status line, so its neighbours step aside.
void MakeRoomFor(engine::Text& status) {
    const auto& rect = status.GetRect();
    constexpr float Gap = 14;
    // The text is centred, so half of its excess height sticks out on each side. A text 130 high
    // in the box of 70 gives (130 - 70) / 2 + 14 = 44; at 42 or less the result is 0 and nothing
    // moves.
    const float spill = std::max(0.0f, (status.PreferredLength(engine::VerticalAxis) - rect.Size().y) / 2 + Gap);
    for (auto* sibling : status.Object().Parent()->Children()) {
        auto& other = RectOf(*sibling);
        // The sign picks the direction: the title at 70 lies above the status at 15 and moves up,
        // the bar at -50 moves down. The status itself differs by 0 and stays.
        other.SetPosition(other.Position() + spill * glm::sign(other.Position() - rect.Position()));
    }
}

}  // namespace

void ContentUpdateStartupView::Bind(ContentUpdateService& updateService) {
    // The handlers write through the handles that this call sets, so it comes before they can be
    // called.
    BuildInterface();
    Listen(updateService.Progress, std::bind_front(&ContentUpdateStartupView::OnProgress, this));
    Listen(updateService.Failed, std::bind_front(&ContentUpdateStartupView::OnFailed, this));
    Listen(updateService.Completed, [this] { OnCompleted(); });
    OnProgress("Подготовка проверки обновлений…", 0);
}

void ContentUpdateStartupView::BuildInterface() {
    Object().Add<engine::Canvas>(engine::CanvasStyle{.Order = AboveEverything});
    AddFilling(Object(), "Backdrop", BackdropColor);
    // Offsets inside the panel count from its centre, which leaves 130 each way: the percent line
    // at -91, 34 high, ends at -108.
    auto& panel = AddCentered(Object(), "Panel", 0, {760, 260});

    auto& title = AddText(AddCentered(panel, "Title", 70, {720, 60}), 36, engine::White);
    title.SetText("QUARNE GAME");
    title.SetBold(true);
    statusText = AddText(AddCentered(panel, "Status", 15, {720, 70}), 24, StatusColor);

    auto& track = AddCentered(panel, "ProgressBackground", -50, {640, 18});
    track.Add<engine::CanvasImage>(TrackColor);
    // The fill covers the whole track as a child of it; `SetFill` later decides how much of it
    // shows.
    progressFill = AddFilling(track, "ProgressFill", FillColor);
    percentText = AddText(AddCentered(panel, "Percent", -91, {200, 34}), 20, PercentColor);
}

void ContentUpdateStartupView::OnProgress(const std::string& message, float fraction) {
    // Late progress must not overwrite the closing message.
    if (closing)
        return;
    const float done = engine::Clamp01(fraction);
    statusText->SetText(message);
    // A half goes to the even neighbour: 0.125 shows 12%, 0.375 shows 38%.
    percentText->SetText(base::Format("{0}%", base::RoundHalfToEven(done * 100)));
    progressFill->SetFill(done);
}

void ContentUpdateStartupView::OnFailed(const std::string& message) {
    failed = true;
    // A blank message still marks the run as failed but adds no line, and a repeated one is listed
    // once.
    if (!base::IsBlank(message) && std::ranges::count(errors, message) == 0)
        errors.push_back(message);
}

void ContentUpdateStartupView::OnCompleted() {
    if (closing)
        return;
    // This must come before `closing` is set, since `OnProgress` ignores everything after that.
    OnProgress(failed
                   ? "Не удалось проверить часть обновлений. Запуск с доступными файлами.\n" + base::Join(errors, "\n")
                   : "Карты и ресурсы проверены",
               1);
    closing = true;
    StartRoutine(CloseAndReleaseGate());
    // The height is measured here because the final text is in place by now. The guard at the top
    // keeps a second completion from pushing the neighbours further apart.
    if (failed)
        MakeRoomFor(*statusText);
}

engine::Routine ContentUpdateStartupView::CloseAndReleaseGate() {
    // Failures stay up long enough to be read, while a success gives way after one frame.
    if (failed)
        co_await engine::UnscaledSeconds(FailureReadingSeconds);
    else
        co_await engine::NextFrame();
    // Destroying hides the overlay at once, and this routine still runs to its end.
    Object().Destroy();
    // Completing raises the signal, so it comes last: its listeners find the overlay already
    // hidden.
    Service<ContentUpdateRuntimeState>().CompleteStartupCheck();
}

}  // namespace quarne::content
