#pragma once

#include "engine/render/gl/object.hpp"
#include "engine/scene/math.hpp"

#include <map>
#include <span>
#include <string>

namespace quarne::engine::gl {

/// A linked vertex and fragment shader.
class Program {
public:
    /// One source holds both stages, told apart by `#ifdef VERTEX`, and has no `#version` line.
    /// Raises `InvalidData` with the compiler's words.
    Program(ObjectPool& pool, std::string_view name, std::string_view source);

    void Use() const;

    // These apply to the program in use, and ignore a uniform that it lacks.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;

    unsigned Id() const { return object.Id(); }

private:
    int Location(std::string_view name) const;

    Object object;
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace quarne::engine::gl
