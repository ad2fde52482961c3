/*
 * Builds flat figures as signed distance functions, each paired with a box around it. The basic
 * figures measure from a few points and radii, and the operators wrap the functions of two shapes
 * in a new one. Each wrapper holds copies, so a shape stays valid after its operands are gone, and
 * sampling it runs the functions nested in it.
 */
#include "bake/common/shapes.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace quarne::bake {
namespace {

using glm::vec2;

constexpr int CurvePieces = 12;
constexpr float Tiny = 1e-6f;

/// How far along the segment its nearest point lies, from 0 to 1.
float FractionAlong(vec2 from, vec2 to, vec2 point) {
    const auto span = to - from;
    // `Tiny` keeps a segment of no length from dividing by zero: the fraction is then 0, and a
    // `Line` between equal points becomes a circle.
    return std::clamp(glm::dot(point - from, span) / (glm::dot(span, span) + Tiny), 0.0f, 1.0f);
}

float DistanceToPolygon(const std::vector<vec2>& corners, vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last corner includes the closing edge. There must be at least one corner.
    for (auto from = corners.back(); const auto& to : corners) {
        nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, FractionAlong(from, to, point))));
        // An edge counts when exactly one of its ends lies below the point, so a level edge never
        // reaches the division by zero. Each crossing to the right flips `inside`: from the middle
        // of a square there is one, so the result is negative.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

Shape Shape::Grown(float margin) const {
    // A negative margin shrinks the shape.
    return {Min - margin, Max + margin, [inner = Distance, margin](vec2 point) { return inner(point) - margin; }};
}

Shape Shape::Moved(vec2 offset) const {
    return {Min + offset, Max + offset, [inner = Distance, offset](vec2 point) { return inner(point - offset); }};
}

vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Shape Circle(vec2 center, float radius) {
    return {center - radius, center + radius, [=](vec2 point) { return glm::distance(point, center) - radius; }};
}

Shape Ellipse(vec2 center, vec2 radii, float degrees) {
    const float reach = std::max(radii.x, radii.y);
    return {center - reach, center + reach, [=, along = Heading(degrees), across = Heading(degrees + 90)](vec2 point) {
                const auto scaled = vec2(glm::dot(point - center, along), glm::dot(point - center, across)) / radii;
                // This is 1 on the edge. With radii 4 and 2, a point 6 along the longer axis gives
                // 1.5, and 1.5 * 0.5 / 0.375 = 2, its true distance. The centre would give 0 / 0,
                // hence the smaller radius there.
                const float ring = glm::length(scaled);
                // Exact at the edge, and close enough near it.
                return ring < Tiny ? -std::min(radii.x, radii.y) : ring * (ring - 1) / glm::length(scaled / radii);
            }};
}

Shape Polygon(std::vector<vec2> corners) {
    Shape shape{corners.front(), corners.front()};
    for (const auto& corner : corners) {
        shape.Min = glm::min(shape.Min, corner);
        shape.Max = glm::max(shape.Max, corner);
    }
    shape.Distance = [outline = std::move(corners)](vec2 point) { return DistanceToPolygon(outline, point); };
    return shape;
}

Shape Line(vec2 from, vec2 to, float fromRadius, float toRadius) {
    const float reach = std::max(fromRadius, toRadius);
    return {glm::min(from, to) - reach, glm::max(from, to) + reach, [=](vec2 point) {
                const float along = FractionAlong(from, to, point);
                return glm::distance(point, glm::mix(from, to, along)) - glm::mix(fromRadius, toRadius, along);
            }};
}

Shape Line(vec2 from, vec2 to, float radius) {
    return Line(from, to, radius, radius);
}

Shape Curve(vec2 from, vec2 towards, vec2 to, float fromRadius, float toRadius) {
    // A quadratic Bézier curve: it leaves in the direction of `towards` but does not normally pass
    // through it.
    const auto at = [&](float along) {
        return glm::mix(glm::mix(from, towards, along), glm::mix(towards, to, along), along);
    };
    auto curve = Circle(from, fromRadius);
    for (int piece = 0; piece < CurvePieces; ++piece) {
        const float start = static_cast<float>(piece) / CurvePieces;
        const float end = start + 1.0f / CurvePieces;
        curve = curve |
                Line(at(start), at(end), glm::mix(fromRadius, toRadius, start), glm::mix(fromRadius, toRadius, end));
    }
    return curve;
}

Shape operator|(const Shape& first, const Shape& second) {
    return {glm::min(first.Min, second.Min), glm::max(first.Max, second.Max),
            [=](vec2 point) { return std::min(first.Distance(point), second.Distance(point)); }};
}

Shape operator&(const Shape& first, const Shape& second) {
    // Where the boxes do not overlap, `Min` ends up beyond `Max`.
    return {glm::max(first.Min, second.Min), glm::min(first.Max, second.Max),
            [=](vec2 point) { return std::max(first.Distance(point), second.Distance(point)); }};
}

Shape operator-(const Shape& first, const Shape& second) {
    return {first.Min, first.Max, [=](vec2 point) { return std::max(first.Distance(point), -second.Distance(point)); }};
}

}  // namespace quarne::bake
