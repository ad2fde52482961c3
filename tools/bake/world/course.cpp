/*
 * Turns a few way points into a smooth line and finds the part of it nearest to a place without
 * walking the whole line. The constructor first rounds the corners and then fills a grid that
 * notes the nearest segment for each cell, so the points must not change afterwards. A query looks
 * up its cell and measures only a handful of segments around the one noted there.
 */
#include "bake/world/course.hpp"

#include <glm/common.hpp>

namespace quarne::bake {
namespace {

constexpr float CellMeters = 8;
constexpr int SmoothingPasses = 3;

/// Cuts every corner at a quarter of the way along its two sides.
std::vector<Place> Rounded(const std::vector<Place>& line) {
    // Both ends are kept, so the line still starts and stops where it was drawn. Each pass doubles
    // the number of points: 12 become 24, 48 and then 96.
    std::vector<Place> rounded = {line.front()};
    for (std::size_t index = 1; index < line.size(); ++index) {
        rounded.push_back(glm::mix(line[index - 1], line[index], 0.25f));
        rounded.push_back(glm::mix(line[index - 1], line[index], 0.75f));
    }
    rounded.push_back(line.back());
    return rounded;
}

}  // namespace

Course::Course(std::span<const Place> wayPoints, float reachMeters)
    : reach(reachMeters), points(wayPoints.begin(), wayPoints.end()) {
    for (int pass = 0; pass < SmoothingPasses; ++pass)
        points = Rounded(points);
    IndexSegments();
}

Course::Approach Course::From(Place place) const {
    Approach best{.Distance = reach};
    // The conversion cuts towards zero, so a place just outside the corner can land in cell 0. It
    // still gets the plain reach, because the loop below accepts only what is nearer than that.
    const glm::ivec2 cell = (place - gridCorner) / CellMeters;
    if (cell.x < 0 || cell.y < 0 || cell.x >= gridSize.x || cell.y >= gridSize.y)
        return best;
    const int guess = nearestSegment[cell.y * gridSize.x + cell.x];
    if (guess < 0)
        return best;
    // The segment nearest to the cell's middle may be a neighbour of the one nearest to the place.
    const int lastSegment = static_cast<int>(points.size()) - 2;
    for (int segment = std::max(guess - 2, 0); segment <= std::min(guess + 2, lastSegment); ++segment) {
        if (const auto approach = ToSegment(segment, place); approach.Distance < best.Distance)
            best = approach;
    }
    return best;
}

void Course::IndexSegments() {
    // The middle of a cell is at most 5.7 m from any place in it. With 8 m added to the reach, the
    // cell of every place within reach therefore gets a segment.
    const float margin = reach + CellMeters;
    Place farCorner = gridCorner = points.front();
    for (const auto& point : points) {
        gridCorner = glm::min(gridCorner, point - margin);
        farCorner = glm::max(farCorner, point + margin);
    }
    // The added 1 makes room for the last, partly covered cell: 100 m gives 12.5 + 1, cut to 13
    // cells, with 12 as the last index.
    gridSize = (farCorner - gridCorner) / CellMeters + 1.0f;
    nearestSegment.assign(static_cast<std::size_t>(gridSize.x) * gridSize.y, -1);

    std::vector<float> distances(nearestSegment.size(), margin);
    for (int segment = 0; segment + 1 < std::ssize(points); ++segment) {
        const glm::ivec2 first = (glm::min(points[segment], points[segment + 1]) - margin - gridCorner) / CellMeters;
        const glm::ivec2 last = (glm::max(points[segment], points[segment + 1]) + margin - gridCorner) / CellMeters;
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const int cell = row * gridSize.x + column;
                const auto middle = gridCorner + (Place(column, row) + 0.5f) * CellMeters;
                if (const float distance = ToSegment(segment, middle).Distance; distance < distances[cell]) {
                    distances[cell] = distance;
                    nearestSegment[cell] = segment;
                }
            }
        }
    }
}

Course::Approach Course::ToSegment(int segment, Place place) const {
    const auto start = points[segment];
    const auto span = points[segment + 1] - start;
    // The clamp keeps the nearest point between the segment's ends. Neighbouring points must
    // differ, since a span of no length would divide zero by zero.
    const auto nearest = start + span * std::clamp(glm::dot(place - start, span) / glm::dot(span, span), 0.0f, 1.0f);
    return {glm::distance(place, nearest), nearest, glm::normalize(span)};
}

}  // namespace quarne::bake
