#pragma once

#include "engine/assets/asset.hpp"
#include "engine/render/gl/geometry.hpp"
#include "engine/scene/math.hpp"

#include <glm/ext/vector_uint4_sized.hpp>
#include <string_view>

namespace quarne::engine {

struct AssetFile;

inline constexpr int MaxJoints = 64;

/// Every list but `Indices` is either empty or as long as `Positions`.
struct MeshData {
    std::vector<Vec3> Positions;
    /// Computed from the triangles when empty.
    std::vector<Vec3> Normals;
    std::vector<Vec2> TexCoords;
    std::vector<Color> Colors;
    std::vector<glm::u8vec4> Joints;
    /// The heaviest first.
    std::vector<Vec4> Weights;
    /// A triangle (a, b, c) faces along cross(b - a, c - a): from the front it looks clockwise.
    std::vector<std::uint32_t> Indices;
};

/// Triangles that never change. It may be made on any thread, and reaches GL when it is first drawn.
class Mesh {
public:
    /// As an asset, a mesh is all the triangles of a model file.
    static constexpr std::string_view Extension = ".glb";
    static Asset<Mesh> Load(const AssetFile& file);

    /// Raises `InvalidData` when the lists do not fit each other.
    Mesh(std::string_view meshName, MeshData content);

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    bool IsSkinned() const { return !data.Joints.empty(); }

    const gl::Geometry& Uploaded(gl::ObjectPool& pool) const;

private:
    MeshData data;
    Bounds bounds;
    mutable gl::Geometry geometry;
};

}  // namespace quarne::engine
