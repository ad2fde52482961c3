/*
 * Checks a grid of heights and derives from it the height range and drawing error of each quadtree
 * patch, and a grid of packed normals. The constructor sizes the table of extents before a
 * recursion from the whole tile downwards fills it. Interpolation and error measurement share one
 * function for the two triangles of a cell, so they agree on the surface. A changed copy is built
 * through the same constructor, and so repeats the checks and the derivation in full.
 */
#include "engine/landscape/height_field.hpp"

#include "base/errors.hpp"

#include <algorithm>
#include <bit>

namespace quarne::engine {
namespace {

/// Finer normals than this add memory, but little to the picture.
constexpr int MaxNormalCells = 256;

/// Within a cell whose corners are given as (0, 0), (1, 0), (0, 1) and (1, 1).
float OnTriangles(Vec4 corners, Vec2 point) {
    // The diagonal x + y = 1 parts the triangles, and each is worked out from its right-angled
    // corner. Corners 0, 1, 1, 4 give 1 at (0.5, 0.5), but 4 - 0.75 - 0.75 = 2.5 at (0.75, 0.75).
    if (point.x + point.y <= 1)
        return corners[0] + point.x * (corners[1] - corners[0]) + point.y * (corners[2] - corners[0]);
    return corners[3] + (1 - point.x) * (corners[2] - corners[3]) + (1 - point.y) * (corners[1] - corners[3]);
}

Vec4 CornersOf(const HeightField& field, Int2 first, int side) {
    return {field.HeightAt(first.x, first.y), field.HeightAt(first.x + side, first.y),
            field.HeightAt(first.x, first.y + side), field.HeightAt(first.x + side, first.y + side)};
}

/// How far the heights stray from one drawn cell that spans `side` of theirs.
float CellError(const HeightField& field, Int2 first, int side) {
    const Vec4 corners = CornersOf(field, first, side);
    const float perSample = 1 / static_cast<float>(side);
    float error = 0;
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            const float drawn = OnTriangles(corners, Vec2(x, z) * perSample);
            error = std::max(error, std::abs(drawn - field.HeightAt(first.x + x, first.y + z)));
        }
    }
    return error;
}

}  // namespace

HeightField::HeightField(int samplesPerSide, std::vector<float> normalized, Vec3 extent)
    : resolution(samplesPerSide), size(extent), heights(std::move(normalized)) {
    // The first test also turns away zero and negative values before the cast to unsigned.
    if (resolution <= PatchCells || !std::has_single_bit(static_cast<unsigned>(resolution - 1)))
        throw base::InvalidArgument("resolution", "A height field's resolution must be 2^k + 1, from 17 on.");
    if (std::ssize(heights) != std::int64_t{resolution} * resolution ||
        !std::ranges::all_of(heights, [](float height) { return std::isfinite(height); }))
        throw base::InvalidArgument("heights", "A height field needs one finite height for each sample.");
    if (!IsFinite(size) || size.x <= 0 || size.y <= 0 || size.z <= 0)
        throw base::InvalidArgument("size", "A height field's size must be positive.");

    finestDepth = std::countr_zero(static_cast<unsigned>((resolution - 1) / PatchCells));
    // The index of the first node one depth too deep equals the number of nodes above it.
    // Resolution 65 has a finest depth of 2, and so 63 / 3 = 21 nodes: 1 + 4 + 16.
    extents.resize(PatchId{.Depth = finestDepth + 1}.Index());
    Measure({});
    ComputeNormals();
}

Vec3 HeightField::Scale() const {
    return size / Vec3(resolution - 1, 1, resolution - 1);
}

float HeightField::Interpolate(Vec2 position) const {
    const auto cells = static_cast<float>(resolution - 1);
    const auto inCells = [&](float share) { return share > 0 ? std::min(share, 1.0f) * cells : 0; };  // Also for NaN.
    const Vec2 point(inCells(position.x / size.x), inCells(position.y / size.z));
    // On the far border the point is at resolution - 1, where no cell begins. The last cell is
    // used instead, with an offset of 1 inside it.
    const Int2 cell = glm::min(Int2(point), resolution - 2);
    return OnTriangles(CornersOf(*this, cell, 1), point - Vec2(cell));
}

Bounds HeightField::LocalBounds() const {
    return {{0, extents.front().Lowest, 0}, {size.x, extents.front().Highest, size.z}};
}

Asset<HeightField> HeightField::WithHeights(Int2 corner, Int2 count, std::span<const float> normalized) const {
    const Int2 end = corner + count;
    // A count of 0 is accepted and gives an unchanged copy.
    if (std::min({corner.x, corner.y, count.x, count.y}) < 0 || std::max(end.x, end.y) > resolution ||
        std::ssize(normalized) != std::int64_t{count.x} * count.y)
        throw base::InvalidArgument("heights", "The block of heights does not fit the height field.");
    auto changed = heights;
    for (std::ptrdiff_t row = 0; row < count.y; ++row)
        std::copy_n(normalized.begin() + row * count.x, count.x,
                    changed.begin() + (corner.y + row) * resolution + corner.x);
    return std::make_shared<HeightField>(resolution, std::move(changed), size);
}

int HeightField::NormalResolution() const {
    return std::min(resolution - 1, MaxNormalCells) + 1;
}

// Fills in the patch and everything below it. As the children's extents are merged in, a patch's
// error is at least that of any patch inside it, and its range includes the samples that its own
// step skips.
PatchExtent HeightField::Measure(PatchId patch) {
    const int step = 1 << (finestDepth - patch.Depth);
    const Int2 first = patch.Cell * PatchCells * step;
    // Starts from a real sample, since a range starting at 0 would wrongly include the tile's
    // origin.
    PatchExtent extent{HeightAt(first.x, first.y), HeightAt(first.x, first.y), 0};
    const auto include = [&](const PatchExtent& part) {
        extent = {std::min(extent.Lowest, part.Lowest), std::max(extent.Highest, part.Highest),
                  std::max(extent.Error, part.Error)};
    };

    for (int z = 0; z <= PatchCells; ++z) {
        for (int x = 0; x <= PatchCells; ++x) {
            const Int2 sample = first + Int2(x, z) * step;
            const float height = HeightAt(sample.x, sample.y);
            // With a step of 1 the triangles pass through each sample, so there is no error. No
            // cell begins at the last row or column.
            const bool skipsSamples = step > 1 && x < PatchCells && z < PatchCells;
            include({height, height, skipsSamples ? CellError(*this, sample, step) : 0});
        }
    }
    // A step of 1 means the finest depth, whose children have no place in `extents`.
    for (int child = 0; child < 4 && step > 1; ++child)
        include(Measure(patch.Child(child)));
    return extents[patch.Index()] = extent;
}

void HeightField::ComputeNormals() {
    const int last = resolution - 1;
    // Resolution 1025 gives 257 normals a side, 4 samples apart. Up to resolution 257 the step is
    // 1.
    const int step = last / (NormalResolution() - 1);
    const Vec3 scale = Scale();
    normals.reserve(static_cast<std::size_t>(NormalResolution()) * NormalResolution());
    for (int z = 0; z <= last; z += step) {
        for (int x = 0; x <= last; x += step) {
            // At the border one neighbour is the sample itself, so the slope is one-sided.
            // Dividing by `high - low` accounts for the shorter distance.
            const Int2 low = glm::max(Int2(x, z) - step, 0);
            const Int2 high = glm::min(Int2(x, z) + step, last);
            const Vec2 rise(HeightAt(high.x, z) - HeightAt(low.x, z), HeightAt(x, high.y) - HeightAt(x, low.y));
            const Vec2 slope = rise / (Vec2(high - low) * Vec2(scale.x, scale.z));
            const Vec2 normal = -slope / std::sqrt(1 + LengthSquared(slope));
            // Maps 0 to 128, and the range from -1 to 1 onto 0 to 255 once the fraction is cut
            // off. Y is left out, as it is positive and follows from the unit length.
            normals.emplace_back(normal * 127.5f + 128.0f);
        }
    }
}

}  // namespace quarne::engine
