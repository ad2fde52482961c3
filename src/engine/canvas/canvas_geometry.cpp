/*
 * Computes with upright rectangles and plane transforms, with y pointing up.
 */
#include "engine/canvas/canvas_geometry.hpp"

namespace quarne::engine {

Vec2 PointOf(Align align) {
    // `Right` is 5, so column 2 and row 1, which gives (1, 0.5).
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

Rect RectBetween(Vec2 corner, Vec2 oppositeCorner) {
    return {glm::min(corner, oppositeCorner), glm::abs(oppositeCorner - corner)};
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 low = glm::max(first.Position, second.Position);
    return {low, glm::max(glm::min(first.Max(), second.Max()) - low, Vec2(0))};
}

bool HasArea(const Rect& rect) {
    return rect.Size.x > 0 && rect.Size.y > 0;
}

Rect PlaneTransform::Apply(const Rect& rect) const {
    const Vec2 alongX = AxisX * rect.Size.x;
    const Vec2 alongY = AxisY * rect.Size.y;
    // A negative axis moves the low corner: a width of 3 along (-2, 0) reaches 6 to the left, so
    // the corner shifts by -6 and the width is 6.
    return {Apply(rect.Position) + glm::min(alongX, Vec2(0)) + glm::min(alongY, Vec2(0)),
            glm::abs(alongX) + glm::abs(alongY)};
}

Vec2 PlaneTransform::Undo(Vec2 point) const {
    const auto cross = [](Vec2 left, Vec2 right) { return left.x * right.y - left.y * right.x; };
    const float determinant = cross(AxisX, AxisY);
    if (determinant == 0)
        return Vec2(0);
    // Solves for the two axis factors by Cramer's rule.
    return Vec2(cross(point - Origin, AxisY), cross(AxisX, point - Origin)) / determinant;
}

PlaneTransform PlaneTransform::operator*(const PlaneTransform& inner) const {
    // Axes are directions, so they are turned and scaled without the origin; only the inner origin
    // is moved too.
    const PlaneTransform unmoved{AxisX, AxisY};
    return {unmoved.Apply(inner.AxisX), unmoved.Apply(inner.AxisY), Apply(inner.Origin)};
}

}  // namespace quarne::engine
