/*
 * Presents a grid of heights to Bullet as a concave shape, with its own ray test. Triangles are
 * not stored: CellsIn turns a region into a range of cells, and TrianglesOf builds two for each
 * cell when asked. Both Raycast and Bullet's processAllTriangles get them through ForEachTriangle.
 * Everything is measured in the field's own space, with its first corner at x = 0, z = 0.
 */
#include "engine/physics/bullet/height_field_shape.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

/// In metres. Triangles and the whole field count as this much larger, so that no ray slips between two of them.
constexpr double Overlap = 1e-3;
/// A ray is followed in stretches of this many cells, to look at few triangles and to stop at the first hit.
constexpr double CellsInStretch = 2;

std::optional<Impact> Intersect(const Triangle& corners, const btVector3& from, const btVector3& motion) {
    // Heights and approach are both measured along the normal, so their quotient is a share of the
    // motion: starting 3 m above the plane and moving 12 m against the normal hits at 0.25.
    const auto normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
    const double approach = -normal.dot(motion);
    const double height = normal.dot(from - corners[0]);
    // Drops rays that run parallel to the plane or come from below, start beneath it, or end
    // before reaching it.
    if (approach <= 0 || height < 0 || height > approach)
        return std::nullopt;

    const auto point = from + motion * (height / approach);
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const auto edge = corners[(side + 1) % corners.size()] - corners[side];
        // The product is the edge's length times the point's distance inside that edge, so scaling
        // the tolerance by the length allows the same 1 mm outside edges of any length.
        if (edge.cross(point - corners[side]).dot(normal) < -Overlap * edge.length())
            return std::nullopt;
    }
    return Impact{height / approach, point, normal};
}

/// The first and the last share of the motion that lie inside the region; they cross when none does.
std::pair<double, double> Clip(const Region& region, const btVector3& from, const btVector3& motion) {
    double enter = 0;
    double leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (motion[axis] != 0) {
            const double low = (region.Min[axis] - from[axis]) / motion[axis];
            const double high = (region.Max[axis] - from[axis]) / motion[axis];
            // Starting at 10 with a motion of -20, the range 0 to 5 gives shares 0.5 and 0.25.
            // Sorting them makes the ray enter at 0.25 and leave at 0.5, whatever its direction.
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (from[axis] < region.Min[axis] || from[axis] > region.Max[axis]) {
            return {1, 0};
        }
    }
    return {enter, leave};
}

}  // namespace

HeightFieldShape::HeightFieldShape(Asset<HeightField> heights) : field(std::move(heights)) {
    // Bullet takes its "custom" type for a distance field, and its terrain type for its own class.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    // Without a field, bounds and cell size keep their defaults, and CellsIn returns an empty
    // range.
    if (!field)
        return;
    bounds = Region(ToBullet(field->LocalBounds().Min), ToBullet(field->LocalBounds().Max)).Grown(Overlap);
    // There is one cell fewer than samples along a side: 5 samples over 100 m make cells of 25 m.
    // The y of this size runs along z.
    cellSize = glm::dvec2(field->Size().x, field->Size().z) / (field->Resolution() - 1.0);
}

std::optional<Impact> HeightFieldShape::Raycast(const btVector3& from, const btVector3& motion) const {
    // Infinite or NaN input would make the conversion of the cell count to an integer undefined.
    if (!std::isfinite(from.length2() + motion.length2()))
        return std::nullopt;
    const auto [enter, leave] = Clip(bounds, from, motion);
    const double cellsCrossed = std::hypot(motion.x() / cellSize.x, motion.z() / cellSize.y) * (leave - enter);
    // A ray across 5 cells gets 1 + 2 = 3 stretches; a vertical one crosses none and still gets
    // one.
    const int stretches = enter > leave ? 0 : 1 + static_cast<int>(cellsCrossed / CellsInStretch);

    std::optional<Impact> first;
    for (int index = 0; index < stretches; ++index) {
        const double share = (leave - enter) / stretches;
        const double start = enter + share * index;
        // A triangle can reach beyond its stretch, so a hit may lie further on than triangles not
        // yet looked at. Only once a stretch starts behind the hit can nothing earlier follow.
        if (first && first->Fraction < start)
            break;
        ForEachTriangle(Region(from + motion * start).Swept(motion * share),
                        [&](const Triangle& corners) { KeepEarlier(first, Intersect(corners, from, motion)); });
    }
    return first;
}

HeightFieldShape::CellRange HeightFieldShape::CellsIn(const Region& region) const {
    const bool reaches = field && region.Min.x() <= bounds.Max.x() && region.Max.x() >= bounds.Min.x() &&
                         region.Min.z() <= bounds.Max.z() && region.Max.z() >= bounds.Min.z();
    if (!reaches)
        return {};
    const auto cellAt = [&](const btVector3& point) {
        // Clamping sends points outside to the border cells. With 5 samples and cells of 25 m, x =
        // -3 gives cell 0, 60 gives 2, and 100 gives 3, the last one.
        return Int2(glm::clamp(glm::dvec2(point.x(), point.z()) / cellSize, 0.0, field->Resolution() - 2.0));
    };
    return {cellAt(region.Min), cellAt(region.Max)};
}

std::array<Triangle, 2> HeightFieldShape::TrianglesOf(int x, int z) const {
    const auto corner = [&](int column, int row) {
        return btVector3(column * cellSize.x, field->HeightAt(column, row), row * cellSize.y);
    };
    const auto east = corner(x + 1, z);
    const auto north = corner(x, z + 1);
    // The corner order makes both normals point up, which Intersect needs to tell above from
    // below.
    return {Triangle{corner(x, z), north, east}, Triangle{east, north, corner(x + 1, z + 1)}};
}

bool HeightFieldShape::SpansHeights(const Triangle& triangle, const Region& region) {
    const auto [lowest, highest] = std::minmax({triangle[0].y(), triangle[1].y(), triangle[2].y()});
    return lowest <= region.Max.y() + Overlap && highest >= region.Min.y() - Overlap;
}

void HeightFieldShape::processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                                           const btVector3& high) const {
    int index = 0;
    // The callback takes a pointer to mutable corners, so each triangle is passed as a copy.
    ForEachTriangle({low, high}, [&](Triangle corners) { callback->processTriangle(corners.data(), 0, index++); });
}

void HeightFieldShape::getAabb(const btTransform& pose, btVector3& low, btVector3& high) const {
    low = pose.getOrigin() + bounds.Min;
    high = pose.getOrigin() + bounds.Max;
}

}  // namespace quarne::engine
