#pragma once

#include <memory>
#include <mutex>
#include <vector>

/// Thin owners of GL objects, for the engine's own drawing code. They keep to what OpenGL 3.3 and ES 3.0 share.
namespace quarne::engine::gl {

enum class ObjectKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// The objects of one context. They may be dropped on any thread, and are deleted when the next frame begins.
class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    void DeleteDropped();
    std::size_t LiveCount() const { return liveCount; }

private:
    friend class Object;

    std::mutex guard;
    std::vector<std::pair<ObjectKind, unsigned>> dropped;
    std::size_t liveCount = 0;
};

/// Owns one GL name. It may outlive its context.
class Object {
public:
    Object() = default;
    Object(ObjectPool& owner, ObjectKind objectKind);
    Object(Object&& other) noexcept { *this = std::move(other); }
    Object& operator=(Object&& other) noexcept;
    ~Object();

    unsigned Id() const { return id; }
    /// False for an empty object and for one of another context.
    bool BelongsTo(const ObjectPool& candidate) const { return id != 0 && owningPool == &candidate && !pool.expired(); }

private:
    std::weak_ptr<ObjectPool> pool;
    const ObjectPool* owningPool = nullptr;
    ObjectKind kind = ObjectKind::Buffer;
    unsigned id = 0;
};

}  // namespace quarne::engine::gl
