#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace quarne::bake {

/// A flat figure for a `Picture`. X runs right and Y down.
struct Shape {
    /// A box around it.
    glm::vec2 Min;
    glm::vec2 Max;
    /// To its edge; negative inside.
    std::function<float(glm::vec2)> Distance;

    /// Also rounds the corners.
    Shape Grown(float margin) const;
    Shape Moved(glm::vec2 offset) const;
};

/// Of length 1. Angles are in degrees, clockwise from +X.
glm::vec2 Heading(float degrees);

Shape Circle(glm::vec2 center, float radius);
Shape Ellipse(glm::vec2 center, glm::vec2 radii, float degrees = 0);
Shape Polygon(std::vector<glm::vec2> corners);
/// A line with round ends, whose radius changes along it.
Shape Line(glm::vec2 from, glm::vec2 to, float fromRadius, float toRadius);
Shape Line(glm::vec2 from, glm::vec2 to, float radius);
/// A line that bends towards a point.
Shape Curve(glm::vec2 from, glm::vec2 towards, glm::vec2 to, float fromRadius, float toRadius);

/// What is in either, in both, or only in the first.
Shape operator|(const Shape& first, const Shape& second);
Shape operator&(const Shape& first, const Shape& second);
Shape operator-(const Shape& first, const Shape& second);

}  // namespace quarne::bake
