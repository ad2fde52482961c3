#pragma once

#include "engine/scene/math.hpp"

namespace quarne::engine {

/// One of the nine marked points of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PointOf(Align align);

/// Distances inward from the four edges.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float leftAndRight, float topAndBottom) {
        return {leftAndRight, topAndBottom, leftAndRight, topAndBottom};
    }

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Position + Vec2(Left, Bottom), rect.Size - Total()}; }
    bool operator==(const Insets&) const = default;
};

Rect RectBetween(Vec2 corner, Vec2 oppositeCorner);
/// Has no area when the two do not meet.
Rect Intersection(const Rect& first, const Rect& second);
bool HasArea(const Rect& rect);

/// Scales, turns and moves points of a plane.
struct PlaneTransform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0};

    Vec2 Apply(Vec2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }
    /// The smallest upright rectangle around the result.
    Rect Apply(const Rect& rect) const;
    /// Gives the origin when a scale of zero has left nothing to go back to.
    Vec2 Undo(Vec2 point) const;
    /// Applies `inner` first.
    PlaneTransform operator*(const PlaneTransform& inner) const;
    bool IsUpright() const { return AxisX.y == 0 && AxisY.x == 0 && AxisX.x > 0 && AxisY.y > 0; }
};

}  // namespace quarne::engine
