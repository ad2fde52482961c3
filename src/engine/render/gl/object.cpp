/*
 * Ties GL names to C++ lifetimes without calling GL from a destructor. Making an `Object` creates
 * its name at once, so the context must be current. Destroying one only puts the name on its
 * pool's list, under a lock, and `DeleteDropped` later deletes the listed names on the thread that
 * has the context.
 */
#include "engine/render/gl/object.hpp"

#include <epoxy/gl.h>
#include <utility>

namespace quarne::engine::gl {
namespace {

GLuint Create(ObjectKind kind) {
    GLuint id = 0;
    switch (kind) {
    case ObjectKind::Buffer: glGenBuffers(1, &id); break;
    case ObjectKind::VertexArray: glGenVertexArrays(1, &id); break;
    case ObjectKind::Texture: glGenTextures(1, &id); break;
    case ObjectKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case ObjectKind::Framebuffer: glGenFramebuffers(1, &id); break;
    case ObjectKind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(ObjectKind kind, GLuint id) {
    switch (kind) {
    case ObjectKind::Buffer: return glDeleteBuffers(1, &id);
    case ObjectKind::VertexArray: return glDeleteVertexArrays(1, &id);
    case ObjectKind::Texture: return glDeleteTextures(1, &id);
    case ObjectKind::Renderbuffer: return glDeleteRenderbuffers(1, &id);
    case ObjectKind::Framebuffer: return glDeleteFramebuffers(1, &id);
    case ObjectKind::Program: return glDeleteProgram(id);
    }
}

}  // namespace

void ObjectPool::DeleteDropped() {
    const std::scoped_lock lock(guard);
    for (const auto& [kind, id] : dropped)
        Delete(kind, id);
    // Dropped names count as live until they are really deleted here.
    liveCount -= dropped.size();
    dropped.clear();
}

Object::Object(ObjectPool& owner, ObjectKind objectKind)
    : pool(owner.weak_from_this()), owningPool(&owner), kind(objectKind), id(Create(objectKind)) {
    ++owner.liveCount;
}

// The old name passes to `other`, whose destructor drops it. A move constructor starts empty and
// so leaves `other` empty.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(pool, other.pool);
    std::swap(owningPool, other.owningPool);
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    return *this;
}

Object::~Object() {
    // This fails for an empty object, and for one whose pool has gone, so neither lists a name.
    if (const auto owner = pool.lock()) {
        const std::scoped_lock lock(owner->guard);
        owner->dropped.emplace_back(kind, id);
    }
}

}  // namespace quarne::engine::gl
