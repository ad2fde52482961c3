/*
 * Turns the coarse lattices of one tile into values at exact points. Each lookup first makes a
 * cell and a fraction from the offset to the tile's corner. Heights then blend four by four
 * lattice points with a spline, while classes and water weigh the four corners of the cell.
 * Coordinates aren't checked here, so the caller must keep them within the tile.
 */
#include "native/map/tile_sampler.hpp"

#include <array>
#include <cmath>

namespace quarne::native {
namespace {

/// A place along one axis of a lattice.
struct CellPosition {
    int Cell = 0;
    double Fraction = 0;
};

// On the far edge the division gives one cell too many, so the cell is capped and the fraction
// becomes 1. With 4 cells on an edge of 1000, offset 300 gives cell 1 and fraction 0.2, and offset
// 1000 gives cell 3 and fraction 1.
CellPosition Locate(std::int64_t offset, std::int64_t edge, int cells) {
    const auto scaled = offset * cells;
    const auto cell = std::min<std::int64_t>(scaled / edge, cells - 1);
    return {static_cast<int>(cell), static_cast<double>(scaled - cell * edge) / static_cast<double>(edge)};
}

/// The four consecutive lattice points that a spline passes through, from `First` on, and their weights.
struct SplineTaps {
    // In cell 0 this is -1, and in the last cell the fourth tap is `Cells` + 1, so the lattice
    // needs a margin of one point on each side.
    explicit SplineTaps(CellPosition position) : First(position.Cell - 1) {
        const double t = position.Fraction;
        // Fraction 0 gives 0, 1, 0, 0, which is the lattice point itself. Fraction 0.5 gives
        // -0.0625, 0.5625, 0.5625, -0.0625.
        Weights = {((2 - t) * t - 1) * t / 2, ((3 * t - 5) * t * t + 2) / 2, ((4 - 3 * t) * t + 1) * t / 2,
                   (t - 1) * t * t / 2};
    }

    double Blend(const auto* points, std::ptrdiff_t step = 1) const {
        return (Weights[0] * points[0] + Weights[1] * points[step]) +
               (Weights[2] * points[2 * step] + Weights[3] * points[3 * step]);
    }

    int First;
    std::array<double, 4> Weights{};
};

// The spline's negative weights can overshoot the range, hence both limits. Halves go up: above a
// lowest height of -100, -98.5 becomes -98.
std::int32_t ToHeight(double value, std::int32_t lowest, std::int32_t highest) {
    // Measured from the lowest height nothing is negative, so a cast rounds, and far faster than a call would.
    const double halfUp = std::min(std::max(value - lowest, 0.0), static_cast<double>(highest - lowest)) + 0.5;
    return lowest + static_cast<std::int32_t>(halfUp);
}

template <class Point>
struct Corner {
    Point Value;
    double Weight = 0;
};

template <class Point>
std::array<Corner<Point>, 4> CornersAround(const Lattice<Point>& lattice, const MapBounds& bounds, std::int64_t x,
                                           std::int64_t z) {
    const auto edge = bounds.MaxX - bounds.MinX;
    const auto [column, east] = Locate(x - bounds.MinX, edge, lattice.Cells);
    const auto [row, north] = Locate(z - bounds.MinZ, edge, lattice.Cells);
    return {{{lattice.At(column, row), (1 - east) * (1 - north)},
             {lattice.At(column + 1, row), east * (1 - north)},
             {lattice.At(column, row + 1), (1 - east) * north},
             {lattice.At(column + 1, row + 1), east * north}}};
}

}  // namespace

std::int32_t TileSampler::HeightAt(std::int64_t x, std::int64_t z) const {
    const auto& lattice = tile.Heights;
    const SplineTaps across(Locate(x - tile.Bounds.MinX, world.PartitionEdge, lattice.Cells));
    const SplineTaps along(Locate(z - tile.Bounds.MinZ, world.PartitionEdge, lattice.Cells));
    std::array<double, 4> line{};
    // Blends along z first and along x last. `FillHeights` must keep the same order, or rounding
    // could make the two differ.
    for (int tap = 0; tap < std::ssize(line); ++tap)
        line[tap] = along.Blend(&lattice.At(across.First + tap, along.First), lattice.Side());
    return ToHeight(across.Blend(line.data()), world.MinY, world.MaxY);
}

void TileSampler::FillHeights(std::span<const std::int64_t> xs, std::span<const std::int64_t> zs, std::int32_t* heights,
                              std::size_t stride) const {
    const auto& lattice = tile.Heights;
    std::vector<SplineTaps> columns;
    columns.reserve(xs.size());
    for (const auto x : xs)
        columns.emplace_back(Locate(x - tile.Bounds.MinX, world.PartitionEdge, lattice.Cells));

    // The spline is separable: each row blends the lattice's rows once, and its samples then read that one line.
    const int first = columns.front().First;
    // The first and last columns set the length, so `xs` must be ascending and not empty. First
    // taps from 2 to 5 need 5 - 2 + 4 = 7 points.
    std::vector<double> line(columns.back().First - first + columns.back().Weights.size());
    const auto lowest = world.MinY;
    const auto highest = world.MaxY;
    for (std::size_t row = 0; row < zs.size(); ++row) {
        const SplineTaps along(Locate(zs[row] - tile.Bounds.MinZ, world.PartitionEdge, lattice.Cells));
        for (int point = 0; point < std::ssize(line); ++point)
            line[point] = along.Blend(&lattice.At(first + point, along.First), lattice.Side());
        auto* height = heights + row * stride;
        for (const auto& across : columns)
            *height++ = ToHeight(across.Blend(&line[across.First - first]), lowest, highest);
    }
}

std::uint8_t TileSampler::ClassAt(std::int64_t x, std::int64_t z) const {
    const auto corners = CornersAround(tile.Classes, tile.Bounds, x, z);
    Corner<std::uint8_t> best{};
    // Corners of one class add up: a corner of 0.36 loses to three of another class with 0.24,
    // 0.24 and 0.16. A tie keeps the earlier corner.
    for (const auto& candidate : corners) {
        double weight = 0;
        for (const auto& corner : corners)
            weight += corner.Value == candidate.Value ? corner.Weight : 0;
        if (weight > best.Weight)
            best = {candidate.Value, weight};
    }
    return best.Value;
}

std::optional<WaterPoint> TileSampler::WaterNear(std::int64_t x, std::int64_t z) const {
    if (tile.Water.Cells == 0)
        return std::nullopt;
    Corner<WaterPoint> nearest{};
    double total = 0;
    double surface = 0;
    double flowX = 0;
    double flowZ = 0;
    for (const auto& [point, weight] : CornersAround(tile.Water, tile.Bounds, x, z)) {
        if (point.BodyId == 0)
            continue;
        if (weight > nearest.Weight)
            nearest = {point, weight};
        // Dry corners add nothing here either, so dividing by the total averages the wet ones
        // alone.
        total += weight;
        surface += weight * point.SurfaceY;
        flowX += weight * point.FlowX;
        flowZ += weight * point.FlowZ;
    }
    // Only a wet corner with weight above zero gets to be the nearest, so the total below can't be
    // zero.
    if (nearest.Value.BodyId == 0)
        return std::nullopt;
    return WaterPoint{.SurfaceY = static_cast<std::int32_t>(std::lround(surface / total)),
                      .BodyId = nearest.Value.BodyId,
                      .FlowX = static_cast<std::int16_t>(std::lround(flowX / total)),
                      .FlowZ = static_cast<std::int16_t>(std::lround(flowZ / total))};
}

}  // namespace quarne::native
