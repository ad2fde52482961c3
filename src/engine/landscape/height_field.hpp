#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/math.hpp"

#include <glm/ext/vector_uint2_sized.hpp>
#include <span>
#include <vector>

namespace quarne::engine {

/// A node of a tile's quadtree. Depth 0 is the whole tile, and each depth halves the side.
struct PatchId {
    int Depth = 0;
    Int2 Cell{0};

    PatchId Child(int index) const { return {Depth + 1, Cell * 2 + Int2(index & 1, index >> 1)}; }
    /// Its place among all nodes, depth after depth.
    std::size_t Index() const { return ((1u << 2 * Depth) - 1) / 3 + (Cell.y << Depth) + Cell.x; }
};

/// In metres above the tile's origin.
struct PatchExtent {
    float Lowest = 0;
    float Highest = 0;
    /// How far the patch's triangles stray from the heights.
    float Error = 0;
};

/// The shape of a terrain tile, with all that drawing derives from it. It never changes, so that tile, collider and
/// streamer share one copy. Making one takes some milliseconds: do that in a background task.
///
/// Each cell is two triangles that share the diagonal from (x + 1, z) to (x, z + 1).
class HeightField {
public:
    /// A patch is drawn with this many cells along each side, whatever its depth.
    static constexpr int PatchCells = 16;

    /// `normalized` holds resolution × resolution values, row after row along Z, as shares of `extent.y`.
    /// Raises `InvalidArgument` unless the resolution is 2^k + 1, from 17 on, and the values are finite.
    HeightField(int samplesPerSide, std::vector<float> normalized, Vec3 extent);

    int Resolution() const { return resolution; }
    Vec3 Size() const { return size; }
    /// Metres between samples along X and Z, and the height range as Y.
    Vec3 Scale() const;
    std::span<const float> Normalized() const { return heights; }

    /// In metres above the tile's origin.
    float HeightAt(int x, int z) const { return heights[static_cast<std::size_t>(z) * resolution + x] * size.y; }
    /// On the triangles, at a position relative to the tile's origin, which is clamped to the tile.
    float Interpolate(Vec2 position) const;
    Bounds LocalBounds() const;

    /// A copy in which a block of `count` samples, beginning at `corner`, is replaced.
    Asset<HeightField> WithHeights(Int2 corner, Int2 count, std::span<const float> normalized) const;

    int FinestDepth() const { return finestDepth; }
    const PatchExtent& Extent(PatchId patch) const { return extents[patch.Index()]; }
    /// X and Z of the normal as bytes, on a square grid that includes the borders.
    std::span<const glm::u8vec2> Normals() const { return normals; }
    int NormalResolution() const;

private:
    PatchExtent Measure(PatchId patch);
    void ComputeNormals();

    int resolution;
    Vec3 size;
    std::vector<float> heights;
    int finestDepth = 0;
    std::vector<PatchExtent> extents;
    std::vector<glm::u8vec2> normals;
};

}  // namespace quarne::engine
