/*
 * Turns anchors, pivot, position and size into rectangles and screen transforms. The setters store
 * a value and mark the canvas as changed if it differs from the old one; the getters work out
 * sizes and places on demand by walking up through the parent rectangles to the one with
 * `ownCanvas`. What a layout put into `assigned` takes precedence over the anchoring, one axis at
 * a time.
 */
#include "engine/canvas/canvas_rect.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/screen.hpp"

namespace quarne::engine {

CanvasRect& CanvasRect::Stretch(Insets insets) {
    // Right and top are negated because offsets count from the upper anchors with Y up. In a
    // parent 200 wide, insets of 10 and 20 give offsets 10 and -20, so a `Size` of -30 and a width
    // of 170.
    return Span(Vec2(0), Vec2(1), {insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

CanvasRect& CanvasRect::Place(Align at, Vec2 position, Vec2 size) {
    return Place(PointOf(at), PointOf(at), position, size);
}

CanvasRect& CanvasRect::Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    return SetAnchoring({anchor, anchor, pivot, position, size});
}

CanvasRect& CanvasRect::Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 size = offsetMax - offsetMin;
    // The position belongs to the pivot, so it lies the pivot's share of the size beyond the lower
    // offset. `OffsetMin` undoes this.
    return SetAnchoring({anchorMin, anchorMax, anchoring.Pivot, offsetMin + size * anchoring.Pivot, size});
}

CanvasRect& CanvasRect::CoverSafeArea() {
    const auto& screen = Service<Screen>();
    // Without a screen size the division below has no meaning, so the anchors stay as they were.
    if (screen.Size.x <= 0 || screen.Size.y <= 0)
        return *this;
    // Pixels become fractions: a safe area from 50 to 950 on a screen 1000 wide gives anchors 0.05
    // and 0.95. They are not updated later, so a changed safe area needs another call.
    return Span(screen.SafeArea().Position / Vec2(screen.Size), screen.SafeArea().Max() / Vec2(screen.Size));
}

CanvasRect& CanvasRect::SetAnchors(Vec2 min, Vec2 max) {
    return SetAnchoring({min, max, anchoring.Pivot, anchoring.Position, anchoring.Size});
}

CanvasRect& CanvasRect::SetPivot(Vec2 value) {
    // The position is kept, so the rectangle shifts: with both anchors at one point and a width of
    // 100, going from pivot 0.5 to 0 moves it 50 to the right.
    return SetAnchoring({anchoring.Min, anchoring.Max, value, anchoring.Position, anchoring.Size});
}

CanvasRect& CanvasRect::SetOffsets(Vec2 min, Vec2 max) {
    return Span(anchoring.Min, anchoring.Max, min, max);
}

CanvasRect& CanvasRect::SetSize(Vec2 value) {
    return SetAnchoring({anchoring.Min, anchoring.Max, anchoring.Pivot, anchoring.Position, value});
}

CanvasRect& CanvasRect::SetPosition(Vec2 value) {
    // No size depends on a position, so scrolling and dragging cost no layout.
    if (std::exchange(anchoring.Position, value) != value)
        Invalidate(CanvasChange::Placement);
    return *this;
}

CanvasRect& CanvasRect::MoveToScreenPoint(Vec2 pixel) {
    const auto* parent = ParentRect();
    const Rect parentBounds = ParentBounds();
    // Positions count from this point between the anchors, so it is taken off the local point. In
    // a parent from -100 to 100 with both anchors at 0 it is -100, and local 30 becomes position
    // 130.
    const Vec2 anchor = parentBounds.Position + parentBounds.Size * glm::mix(anchoring.Min, anchoring.Max, Pivot());
    return SetPosition((parent ? parent->ToLocal(pixel) : pixel) - anchor);
}

CanvasRect& CanvasRect::SetAnchoring(const Anchoring& value) {
    // The new value is in place before the canvas is told, and an equal one costs no layout.
    if (std::exchange(anchoring, value) != value)
        Invalidate(CanvasChange::Layout);
    return *this;
}

CanvasRect& CanvasRect::Request(const SizeRequest& fields) {
    auto merged = request;
    for (const auto field : {&SizeRequest::Width, &SizeRequest::Height, &SizeRequest::MinWidth, &SizeRequest::MinHeight,
                             &SizeRequest::FlexibleWidth, &SizeRequest::FlexibleHeight}) {
        // This asks whether a field is given, so a 0 counts. A field cannot be cleared this way;
        // `SetRequest` can do that.
        if (fields.*field)
            merged.*field = fields.*field;
    }
    return SetRequest(merged);
}

CanvasRect& CanvasRect::SetRequest(const SizeRequest& value) {
    if (std::exchange(request, value) != value)
        Invalidate(CanvasChange::Layout);
    return *this;
}

CanvasRect& CanvasRect::FitToContent(Fit value) {
    if (std::exchange(fit, value) != value)
        Invalidate(CanvasChange::Layout);
    return *this;
}

CanvasRect& CanvasRect::IgnoreLayout(bool value) {
    if (std::exchange(ignoresLayout, value) != value)
        Invalidate(CanvasChange::Layout);
    return *this;
}

CanvasRect& CanvasRect::ClipChildren(bool value) {
    if (std::exchange(clipsChildren, value) != value)
        Invalidate(CanvasChange::Placement);
    return *this;
}

Vec2 CanvasRect::Size() const {
    return LocalBounds().Size;
}

Rect CanvasRect::LocalBounds() const {
    if (!ownCanvas)
        return LocalBoundsWithin(ParentBounds());
    // A canvas's own rectangle ignores its anchoring and is centred on the origin: 1920 by 1080
    // pixels at scale 2 give 960 by 540 units, starting at (-480, -270).
    const Vec2 size = Vec2(Service<Screen>().Size) / ownCanvas->Scale();
    return {size * -0.5f, size};
}

PlaneTransform CanvasRect::ScreenTransform() const {
    if (ownCanvas)
        return {{ownCanvas->Scale(), 0}, {0, ownCanvas->Scale()}, Vec2(Service<Screen>().Size) * 0.5f};
    const auto* parent = ParentRect();
    // The parent's transform stands on the left, so it applies last. Nothing is cached: each call
    // climbs the whole chain.
    return parent ? parent->ScreenTransform() * TransformWithin(parent->LocalBounds()) : TransformWithin({});
}

Vec2 CanvasRect::SizeWithin(Vec2 parentSize) const {
    const Vec2 anchored = parentSize * (anchoring.Max - anchoring.Min) + anchoring.Size;
    // Insets wider than the parent would make the size negative: 20 - 30 = -10 becomes 0.
    return glm::max(Vec2(assigned[0].Length.value_or(anchored.x), assigned[1].Length.value_or(anchored.y)), Vec2(0));
}

Rect CanvasRect::LocalBoundsWithin(const Rect& parentBounds) const {
    const Vec2 size = SizeWithin(parentBounds.Size);
    return {-size * anchoring.Pivot, size};
}

PlaneTransform CanvasRect::TransformWithin(const Rect& parentBounds) const {
    const Vec2 size = SizeWithin(parentBounds.Size);
    // Measured from the parent's bottom left corner; the return below adds that corner to get into
    // the parent's local space.
    Vec2 pivot = parentBounds.Size * glm::mix(anchoring.Min, anchoring.Max, anchoring.Pivot) + anchoring.Position;
    for (const int axis : {0, 1}) {
        // `Start` is the near edge, not the pivot: start 10, size 100 and pivot 0.5 put the pivot
        // at 60. The anchored position has no effect on that axis.
        if (const auto start = assigned[axis].Start)
            pivot[axis] = *start + size[axis] * anchoring.Pivot[axis];
    }
    const Quat rotation = Object().LocalRotation();
    const Vec3 scale = Object().LocalScale();
    return {Vec2(rotation * Right) * scale.x, Vec2(rotation * Up) * scale.y, parentBounds.Position + pivot};
}

Rect CanvasRect::ParentBounds() const {
    const auto* parent = ParentRect();
    return parent ? parent->LocalBounds() : Rect{};
}

CanvasRect* CanvasRect::ParentRect() const {
    // The search starts one object up, since `GetInParents` also looks at the object itself and
    // would return this rectangle, sending the size calculation round without end.
    return Object().Parent() ? Object().Parent()->GetInParents<CanvasRect>() : nullptr;
}

Canvas* CanvasRect::GetCanvas() const {
    return Object().GetInParents<Canvas>();
}

void CanvasRect::LayOutNow() const {
    if (auto* canvas = GetCanvas())
        canvas->Refresh();
}

void CanvasRect::Invalidate(CanvasChange change) const {
    if (auto* canvas = shownOn ? shownOn.Get() : GetCanvas())
        canvas->MarkChanged(change);
}

void CanvasRect::OnParentChanged() {
    // The first call reaches the canvas still held in `shownOn`. Once that is cleared, the second
    // looks up the canvas above the new parent. The assignments go too, since they came from the
    // former parent's layout.
    Invalidate(CanvasChange::Layout);
    shownOn = {};
    assigned = {};
    Invalidate(CanvasChange::Layout);
}

}  // namespace quarne::engine
