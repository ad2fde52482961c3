/*
 * Checks mesh data, fills in what it lacks and hands it to GL. The constructor works on memory
 * alone: it refuses faulty lists, then computes missing normals and the bounds. `Uploaded`
 * interleaves the lists into one vertex buffer when a pool first asks, and relies on those checks
 * to index them without testing again.
 */
#include "engine/render/mesh.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "engine/render/image.hpp"

#include <algorithm>

namespace quarne::engine {
namespace {

// One vertex as it lies in the buffer. `Attributes` takes its offsets from here, but component
// counts and types are written by hand, so a changed field needs its row changed too.
struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 TexCoord;
    Pixel Tint;
    glm::u8vec4 Joints;
    Vec4 Weights;
};

/// The locations are those of Shaders/Include/Mesh.glsl.
constexpr gl::Attribute Attributes[] = {
    {0, 3, offsetof(Vertex, Position)},
    {1, 3, offsetof(Vertex, Normal)},
    {2, 2, offsetof(Vertex, TexCoord)},
    {3, 4, offsetof(Vertex, Tint), gl::AttributeType::UnitByte},
    {4, 4, offsetof(Vertex, Joints), gl::AttributeType::Byte},
    {5, 4, offsetof(Vertex, Weights)},
};

// Gives an empty text when the data can be drawn.
std::string_view FindFault(const MeshData& data) {
    const auto count = data.Positions.size();
    for (const auto length : {data.Normals.size(), data.TexCoords.size(), data.Colors.size(), data.Joints.size()}) {
        if (length != 0 && length != count)
            return "its lists of vertices differ in length";
    }
    // The joints were measured against the positions above, so this holds the weights to the same
    // length.
    if (data.Weights.size() != data.Joints.size())
        return "its joints and weights differ in number";
    if (data.Indices.size() % 3 != 0 || std::ranges::any_of(data.Indices, [&](auto index) { return index >= count; }))
        return "a triangle lacks a vertex";
    if (!std::ranges::all_of(data.Positions, IsFinite))
        return "a position is not finite";
    const auto isBeyondPalette = [](glm::u8vec4 joints) {
        return std::max({joints.x, joints.y, joints.z, joints.w}) >= MaxJoints;
    };
    return std::ranges::any_of(data.Joints, isBeyondPalette) ? "it has too many joints" : "";
}

std::vector<Vec3> SmoothNormals(const MeshData& data) {
    std::vector<Vec3> normals(data.Positions.size());
    for (std::size_t first = 0; first < data.Indices.size(); first += 3) {
        const auto corners = std::span(data.Indices).subspan(first, 3);
        const Vec3 start = data.Positions[corners[0]];
        // The length of this product is twice the triangle's area. Adding it unnormalised lets
        // large triangles sway a shared corner more than small ones.
        const Vec3 facing = glm::cross(data.Positions[corners[1]] - start, data.Positions[corners[2]] - start);
        for (const auto corner : corners)
            normals[corner] += facing;
    }
    // A vertex that no triangle uses, or whose triangles cancel out, has a zero sum. Normalising
    // that would give NaN, so it points up instead.
    for (auto& normal : normals)
        normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : Up;
    return normals;
}

template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback = {}) {
    return values.empty() ? fallback : values[index];
}

}  // namespace

Mesh::Mesh(std::string_view meshName, MeshData content) : data(std::move(content)) {
    if (const auto fault = FindFault(data); !fault.empty())
        throw base::InvalidData(base::Format("The mesh '{0}' cannot be drawn: {1}.", meshName, fault));
    if (data.Normals.empty())
        data.Normals = SmoothNormals(data);
    // Starting from the first position rather than from zero keeps the origin out of the box
    // unless the mesh reaches it. A mesh without vertices gets an empty box at the origin.
    bounds.Min = bounds.Max = ValueOr(data.Positions, 0);
    for (const auto& position : data.Positions)
        bounds.Include(position);
}

const gl::Geometry& Mesh::Uploaded(gl::ObjectPool& pool) const {
    // The upload is kept for one pool at a time. Another pool leads to a new one, built again from
    // `data`.
    if (geometry.BelongsTo(pool))
        return geometry;
    std::vector<Vertex> vertices(data.Positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // Missing lists fall back per vertex: white for the tint, so that it changes nothing when
        // multiplied, and zeros for the rest.
        vertices[index] = {data.Positions[index],          data.Normals[index],
                           ValueOr(data.TexCoords, index), ToPixel(ValueOr(data.Colors, index, White)),
                           ValueOr(data.Joints, index),    ValueOr(data.Weights, index)};
    }
    geometry = gl::Geometry(pool, sizeof(Vertex), Attributes);
    geometry.Write(std::as_bytes(std::span(vertices)), data.Indices);
    geometry.EnableInstances(pool);
    return geometry;
}

}  // namespace quarne::engine
