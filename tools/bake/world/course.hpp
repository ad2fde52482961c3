#pragma once

#include "bake/world/shaping.hpp"

#include <span>
#include <vector>

namespace quarne::bake {

/// A smooth line through way points, a road or a river, that can quickly be asked how near it comes to a place.
class Course {
public:
    struct Approach {
        float Distance = 0;
        Place Nearest;
        Place Direction;
    };

    Course(std::span<const Place> wayPoints, float reachMeters);

    /// From farther away than its reach, the distance is only known to be at least that.
    Approach From(Place place) const;

private:
    void IndexSegments();
    Approach ToSegment(int segment, Place place) const;

    float reach;
    std::vector<Place> points;
    /// For each cell of a coarse grid around the line, the segment nearest to it, or -1.
    std::vector<int> nearestSegment;
    Place gridCorner;
    glm::ivec2 gridSize;
};

}  // namespace quarne::bake
