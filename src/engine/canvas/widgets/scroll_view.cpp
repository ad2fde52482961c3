/*
 * Scrolling comes down to one number, the content's y position: 0 shows the top, and `Range`, the
 * height that does not fit, shows the bottom. Wheel, drag, fling, scrollbar and `Reveal` all go
 * through `ScrollTo`, which clamps that number and updates the bar. Resizing of content, viewport
 * or bar leads to `FollowSizes`, which clamps again and shows or hides the bar. While a drag
 * lasts, `OnUpdate` measures its speed; afterwards it plays that speed out as a fling.
 */
#include "engine/canvas/widgets/scroll_view.hpp"

#include "engine/canvas/widgets/scrollbar.hpp"

#include <cmath>

namespace quarne::engine {

namespace {

/// In canvas units: less than this is nothing to scroll.
constexpr float MinRange = 0.5f;
/// In canvas units a second: a fling ends below it.
constexpr float RestSpeed = 8;
/// How fast the measured speed of a drag follows the pointer.
constexpr float SpeedHalfLifeSeconds = 0.03f;
constexpr float RevealMargin = 4;

}  // namespace

void ScrollView::SetContent(CanvasRect& value) {
    if (!value.ParentRect())
        throw base::InvalidArgument("content", "The content of a scroll view needs a parent as its viewport.");
    // Pivot and anchors are both at the top, so a positive y moves the content up by just that
    // much.
    content = value.SetPivot(PointOf(Align::Top)).Span({0, 1}, {1, 1}).FitToContent(Fit::Height);
    Viewport().ClipChildren();

    // Drops the subscriptions to earlier content, so that only the current rectangles are
    // followed.
    contentSubscriptions.Clear();
    for (auto* rect : {&value, &Viewport()})
        contentSubscriptions += rect->Resized.Subscribe([this] { FollowSizes(); });
}

void ScrollView::SetScrollbar(Scrollbar& value, float spacing) {
    scrollbar = value;
    scrollbarSpacing = spacing;
    // No loop arises: `ScrollTo` answers with `Show`, which does not raise `Moved`.
    Listen(value.Moved, [this](float position) { SetNormalizedPosition(position); });
    Listen(value.GetRect().Resized, [this] { FollowSizes(); });
}

CanvasRect& ScrollView::Viewport() const {
    return *content->ParentRect();
}

// Content of 500 in a viewport of 300 gives 200; an excess of 0.3 counts as none.
float ScrollView::Range() const {
    const float excess = content ? content->Size().y - Viewport().Size().y : 0;
    return excess >= MinRange ? excess : 0;
}

float ScrollView::Offset() const {
    return content ? content->Position().y : 0;
}

float ScrollView::NormalizedPosition() const {
    return 1 - InverseLerp(0, Range(), Offset());
}

// Lays out first, because the range depends on current sizes. With a range of 200, 0.75 becomes an
// offset of 50.
void ScrollView::SetNormalizedPosition(float value) {
    GetRect().LayOutNow();
    velocity = 0;
    ScrollTo((1 - value) * Range());
}

void ScrollView::Reveal(const CanvasRect& target) {
    if (!content || !target.Object().IsWithin(content->Object()))
        return;
    GetRect().LayOutNow();
    const Rect window = Insets::All(RevealMargin).Shrink(Viewport().LocalBounds());
    const float top = Viewport().ToLocal(target.ScreenBounds().Max()).y;
    const float bottom = Viewport().ToLocal(target.ScreenBounds().Position).y;
    velocity = 0;
    // A target 24 below the window scrolls by 24, one 14 above it by -14, and a visible one not at
    // all. For a target taller than the window the second term wins, so its top is shown.
    ScrollTo(Offset() + std::min(std::max(window.Position.y - bottom, 0.0f), window.Max().y - top));
}

void ScrollView::ScrollTo(float offset) {
    if (!content)
        return;
    content->SetPosition({0, Clamp(offset, 0, Range())});
    if (scrollbar)
        scrollbar->Show(NormalizedPosition(), InverseLerp(0, content->Size().y, Viewport().Size().y));
}

void ScrollView::FollowSizes() {
    // Content that shrank may leave the offset past the new end, so it is clamped before anything
    // else.
    ScrollTo(Offset());
    const bool scrolls = Range() > 0;
    if (!content || !scrollbar || scrollbar->Object().IsActiveSelf() == scrolls)
        return;

    // Switched before the viewport is resized, so that a call caused by that resize finds the bar
    // settled and returns above.
    scrollbar->Object().SetActive(scrolls);
    if (auto& viewport = Viewport(); &viewport != &GetRect()) {
        const float room = scrollbar->GetRect().Size().x + scrollbarSpacing;
        viewport.SetOffsets(viewport.OffsetMin(), viewport.OffsetMax() + Vec2(scrolls ? -room : room, 0));
    }
}

void ScrollView::OnUpdate() {
    const float seconds = Time().UnscaledDelta;
    if (seconds <= 0)
        return;
    if (dragging) {
        // The dragged distance is taken and zeroed, so a pointer held still lets the speed decay
        // and its release starts no fling. Twelve units in a sixtieth of a second count as 720 a
        // second.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0.0f) / seconds,
                        HalfLifeBlend(seconds, SpeedHalfLifeSeconds));
    } else if (velocity != 0) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 800 is
        // 108 after one second.
        velocity *= std::pow(style.DecelerationRate, seconds);
        const float wanted = Offset() + velocity * seconds;
        ScrollTo(wanted);
        // An offset other than the wanted one was clamped, so the content has hit an end.
        if (std::abs(velocity) < RestSpeed || Offset() != wanted)
            velocity = 0;
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    draggedThisFrame = velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Converts both ends of the movement, which turns pixels into canvas units.
    const float moved = GetRect().ToLocal(event.Position).y - GetRect().ToLocal(event.Position - event.Delta).y;
    draggedThisFrame += moved;
    ScrollTo(Offset() + moved);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Leaves the measured speed in place for `OnUpdate` to play out.
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    ScrollTo(Offset() - notches * style.Sensitivity);
}

}  // namespace quarne::engine
