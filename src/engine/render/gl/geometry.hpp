#pragma once

#include "engine/render/gl/object.hpp"
#include "engine/scene/math.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace quarne::engine::gl {

/// `UnitByte` reaches the shader as a number from 0 to 1, `Byte` as one from 0 to 255.
enum class AttributeType { Float, UnitByte, Byte };

struct Attribute {
    int Location = 0;
    int Components = 0;
    std::size_t Offset = 0;
    AttributeType Type = AttributeType::Float;
};

/// What differs between the copies of a mesh: `instancePlace` and `instanceTint` in Shaders/Include/Mesh.glsl.
struct Instance {
    std::array<Vec4, 3> Rows;
    Color Tint;
};

/// Interleaved vertices and the triangles between them.
class Geometry {
public:
    Geometry() = default;
    Geometry(ObjectPool& pool, std::size_t vertexBytes, std::span<const Attribute> attributes);

    /// Replaces the content.
    void Write(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    /// Must come before `DrawInstances`.
    void EnableInstances(ObjectPool& pool);

    void Bind() const;
    /// Binds and draws all triangles, or those of a range of indices.
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;
    void DrawInstances(std::span<const Instance> instances) const;

    bool BelongsTo(const ObjectPool& pool) const { return vertexArray.BelongsTo(pool); }

private:
    Object vertexArray;
    Object vertexBuffer;
    Object indexBuffer;
    Object instanceBuffer;
    std::size_t indexCount = 0;
};

}  // namespace quarne::engine::gl
