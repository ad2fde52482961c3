/*
 * Works out which chunks should exist around a centre, how finely each is drawn and in which order
 * to take them. A direction over the ground is reduced to a one-axis step, and that step, as
 * `Forward`, decides where the extra rows beyond the square lie. The membership test and the
 * priority list describe the same square and rows in two ways, so a change to the shape of one
 * needs the same change in the other.
 */
#include "terrain/streaming/streaming_area.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarne::terrain {
namespace {

// Compared with a squared length, so directions shorter than 0.01 count as none.
constexpr float ShortestDirectionSquared = 0.0001f;

int Dot(ChunkCoordinate left, ChunkCoordinate right) {
    return left.X * right.X + left.Z * right.Z;
}

// A quarter turn: {1, 0} becomes {0, 1}. Both uses span the same distance to either side, so the
// sign does not matter.
ChunkCoordinate LeftOf(ChunkCoordinate forward) {
    return {-forward.Z, forward.X};
}

}  // namespace

ChunkCoordinate QuantizeDirection(engine::Vec2 direction) {
    if (engine::LengthSquared(direction) < ShortestDirectionSquared)
        return {};
    if (std::abs(direction.x) >= std::abs(direction.y))
        return {direction.x >= 0 ? 1 : -1, 0};
    return {0, direction.y >= 0 ? 1 : -1};
}

bool StreamingArea::IsCoordinateWanted(ChunkCoordinate coordinate) const {
    const int radius = Settings.visibleRadius;
    if (RingDistance(Center, coordinate) <= radius)
        return true;
    const ChunkCoordinate offset = coordinate - Center;
    // With radius 2, one prefetched row and `Forward` {1, 0}, the offset {3, -2} is one row ahead
    // and two aside, so it is wanted; {4, 0} is two rows ahead and is not. Without a direction the
    // result is -radius, which adds nothing to the square.
    const int rowsAhead = Dot(offset, Forward) - radius;
    return rowsAhead > 0 && rowsAhead <= Settings.forwardPrefetchChunks &&
           std::abs(Dot(offset, LeftOf(Forward))) <= radius;
}

ChunkLod StreamingArea::GetDesiredLod(ChunkCoordinate coordinate) const {
    const auto distance = RingDistance(Center, coordinate);
    if (distance <= Settings.highDetailRadius)
        return ChunkLod::High;
    return distance <= Settings.mediumDetailRadius ? ChunkLod::Medium : ChunkLod::Low;
}

std::vector<ChunkCoordinate> StreamingArea::ByPriority() const {
    const int radius = std::max(1, Settings.visibleRadius);
    // With a zero `Forward`, every extra row would collapse onto the centre and list it again and
    // again.
    const int rowsAhead = Forward == ChunkCoordinate() ? 0 : Settings.forwardPrefetchChunks;

    std::vector<ChunkCoordinate> coordinates;
    for (int z = -radius; z <= radius; ++z) {
        for (int x = -radius; x <= radius; ++x)
            coordinates.push_back(Center + ChunkCoordinate{x, z});
    }
    for (int row = 1; row <= rowsAhead; ++row) {
        for (int side = -radius; side <= radius; ++side)
            coordinates.push_back(Center + Forward * (radius + row) + LeftOf(Forward) * side);
    }
    // The second key is negated so that a larger step ahead sorts earlier. Chunks that tie on both
    // keep the order of the loops above.
    std::ranges::stable_sort(coordinates, {}, [&](ChunkCoordinate coordinate) {
        return std::pair(SquaredDistance(Center, coordinate), -Dot(coordinate - Center, Forward));
    });
    return coordinates;
}

}  // namespace quarne::terrain
