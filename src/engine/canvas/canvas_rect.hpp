#pragma once

#include "engine/canvas/canvas_geometry.hpp"
#include "engine/scene/scene_object.hpp"

#include <array>
#include <optional>

namespace quarne::engine {

class Canvas;

/// What an object asks of the layout group above it. What is left out comes from the rectangle's own size, or, where
/// that is zero, from its content: its text or its own layout group.
struct SizeRequest {
    std::optional<float> Width;
    std::optional<float> Height;
    std::optional<float> MinWidth;
    std::optional<float> MinHeight;
    /// The share of the room that is left when everyone has the preferred size.
    std::optional<float> FlexibleWidth;
    std::optional<float> FlexibleHeight;

    bool operator==(const SizeRequest&) const = default;
};

/// The directions in which a rectangle takes the size of its content.
enum class Fit { None, Width, Height, Both };

/// How much of a canvas must be worked out again. Each includes those before it.
enum class CanvasChange { None, Paint, Placement, Layout };

/// The place of an object on a canvas, in canvas units with Y up. Everything on a canvas has one: see `RectOf`.
///
/// The anchors are fractions of the parent's rectangle. The pivot is a fraction of this one: the origin of its local
/// space, about which the object's local scale and Z rotation apply. A new one is centred and has no size.
class CanvasRect final : public Component {
public:
    /// Fills the parent.
    CanvasRect& Stretch(Insets insets = {});
    /// Anchor and pivot both at the given point.
    CanvasRect& Place(Align at, Vec2 position, Vec2 size);
    CanvasRect& Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    /// Puts the bottom left and the top right corner at offsets from their anchors.
    CanvasRect& Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    /// For a child of a rectangle that fills the screen: anchors it to the present safe area.
    CanvasRect& CoverSafeArea();

    CanvasRect& SetAnchors(Vec2 min, Vec2 max);
    CanvasRect& SetPivot(Vec2 value);
    CanvasRect& SetOffsets(Vec2 min, Vec2 max);
    /// Of the pivot, from the anchors.
    CanvasRect& SetPosition(Vec2 value);
    /// Adds to the distance between the anchors, so with both at one point it is the whole size.
    CanvasRect& SetSize(Vec2 value);
    /// Moves the pivot to a point of the screen.
    CanvasRect& MoveToScreenPoint(Vec2 pixel);

    Vec2 AnchorMin() const { return anchoring.Min; }
    Vec2 AnchorMax() const { return anchoring.Max; }
    Vec2 Pivot() const { return anchoring.Pivot; }
    Vec2 Position() const { return anchoring.Position; }
    Vec2 OffsetMin() const { return anchoring.Position - anchoring.Size * anchoring.Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + anchoring.Size; }

    /// Changes the fields that are given and keeps the others.
    CanvasRect& Request(const SizeRequest& fields);
    CanvasRect& SetRequest(const SizeRequest& value);
    CanvasRect& FitToContent(Fit value);
    /// Places this rectangle by its anchors although its parent has a layout group.
    CanvasRect& IgnoreLayout(bool value = true);
    /// A mask: what lies below this object is cut off at its edges, for the eye and for the pointer.
    CanvasRect& ClipChildren(bool value = true);
    bool ClipsChildren() const { return clipsChildren; }

    // These follow anchors at once. Layout groups and fitting act before the next drawing, or on `LayOutNow`.
    Vec2 Size() const;
    Rect LocalBounds() const;
    /// In pixels from the bottom left corner of the screen.
    Rect ScreenBounds() const { return ScreenTransform().Apply(LocalBounds()); }
    Vec2 ToScreen(Vec2 localPoint) const { return ScreenTransform().Apply(localPoint); }
    Vec2 ToLocal(Vec2 pixel) const { return ScreenTransform().Undo(pixel); }
    PlaneTransform ScreenTransform() const;

    /// Brings the whole canvas up to date, unless it is hidden.
    void LayOutNow() const;
    /// The nearest one above, or on this object.
    Canvas* GetCanvas() const;
    CanvasRect* ParentRect() const;
    void Invalidate(CanvasChange change) const;

    /// After a layout that gave this rectangle another size.
    base::Signal<> Resized;

private:
    friend class Canvas;
    friend class LayoutPass;

    struct Anchoring {
        Vec2 Min{0.5f};
        Vec2 Max{0.5f};
        Vec2 Pivot{0.5f};
        Vec2 Position{0};
        Vec2 Size{0};

        bool operator==(const Anchoring&) const = default;
    };

    /// What the last layout decided along one axis. It holds over the anchoring and leaves that untouched.
    struct Assignment {
        /// From the parent's left or bottom edge.
        std::optional<float> Start;
        std::optional<float> Length;
    };

    void OnEnable() override { Invalidate(CanvasChange::Layout); }
    void OnDisable() override { Invalidate(CanvasChange::Layout); }
    void OnChildrenChanged() override { Invalidate(CanvasChange::Layout); }
    void OnParentChanged() override;

    CanvasRect& SetAnchoring(const Anchoring& value);
    Vec2 SizeWithin(Vec2 parentSize) const;
    Rect LocalBoundsWithin(const Rect& parentBounds) const;
    PlaneTransform TransformWithin(const Rect& parentBounds) const;
    Rect ParentBounds() const;

    Anchoring anchoring;
    SizeRequest request;
    Fit fit = Fit::None;
    bool ignoresLayout = false;
    bool clipsChildren = false;
    std::array<Assignment, 2> assigned;
    Vec2 reportedSize{0};
    Handle<Canvas> ownCanvas;
    Handle<Canvas> shownOn;
};

/// The object's rectangle, which is added when it has none.
inline CanvasRect& RectOf(SceneObject& object) {
    return object.GetOrAdd<CanvasRect>();
}

}  // namespace quarne::engine
