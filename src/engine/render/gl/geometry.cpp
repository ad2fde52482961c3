/*
 * Keeps a mesh in GL buffers and draws it once or in many copies. The constructor records the
 * vertex layout in a vertex array, `Write` fills the buffers and sets the index count, and the
 * draw calls then need only bind that array. Copies take a further buffer, which `EnableInstances`
 * adds to the same layout and `DrawInstances` refills at each call.
 */
#include "engine/render/gl/geometry.hpp"

#include <epoxy/gl.h>

namespace quarne::engine::gl {

Geometry::Geometry(ObjectPool& pool, std::size_t vertexBytes, std::span<const Attribute> attributes)
    : vertexArray(pool, ObjectKind::VertexArray), vertexBuffer(pool, ObjectKind::Buffer),
      indexBuffer(pool, ObjectKind::Buffer) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // The vertex array remembers this binding, so it must be bound first, and later calls need not
    // bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    for (const auto& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        // Each attribute also remembers the buffer bound to GL_ARRAY_BUFFER at this moment. A byte
        // of 255 arrives as 1 for `UnitByte` and as 255 for `Byte`.
        glVertexAttribPointer(attribute.Location, attribute.Components,
                              attribute.Type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.Type == AttributeType::UnitByte, static_cast<GLsizei>(vertexBytes),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Geometry::Write(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Without this, the indices would go into the index buffer of whichever vertex array was bound
    // last.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
    indexCount = indices.size();
}

// Each geometry has a buffer of its own, so that its layout is set once: Mesa compiles a shader anew when a layout
// keeps changing.
void Geometry::EnableInstances(ObjectPool& pool) {
    constexpr GLuint FirstLocation = 6;
    instanceBuffer = Object(pool, ObjectKind::Buffer);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    // One location, from 6 upwards, for each Vec4-sized piece of `Instance`: the rows come first,
    // then the tint.
    for (GLuint index = 0; index < sizeof(Instance) / sizeof(Vec4); ++index) {
        glEnableVertexAttribArray(FirstLocation + index);
        // Moves on once per copy instead of once per vertex.
        glVertexAttribDivisor(FirstLocation + index, 1);
        glVertexAttribPointer(FirstLocation + index, Vec4::length(), GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(index * sizeof(Vec4)));
    }
}

void Geometry::Bind() const {
    glBindVertexArray(vertexArray.Id());
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    Bind();
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::DrawInstances(std::span<const Instance> instances) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    // Gives the buffer new storage each time, so the number of copies may change from call to
    // call.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(instances)), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace quarne::engine::gl
