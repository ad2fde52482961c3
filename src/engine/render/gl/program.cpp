/*
 * Builds a GL program from a single source text and sets its uniforms by name. The constructor
 * compiles the text once for each stage, links the result and then records where each active
 * uniform lives. `Set` looks names up in that table, so drawing never has to ask GL for a
 * location.
 */
#include "engine/render/gl/program.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <array>
#include <epoxy/gl.h>

namespace quarne::engine::gl {
namespace {

using Message = std::array<char, 2048>;

[[noreturn]] void Refuse(std::string_view name, const Message& message) {
    throw base::InvalidData(base::Format("The shader '{0}' does not compile: {1}", name, message.data()));
}

void AttachStage(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
    const auto text = std::string("#version 330 core\n#define ")
                          .append(stage == GL_VERTEX_SHADER ? "VERTEX\n" : "FRAGMENT\n")
                          .append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A log longer than the buffer is cut off, but still ends in a zero.
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion. Doing this before the check means
    // that a failed stage goes away with the program too.
    glDeleteShader(shader);  // It lasts as long as the program.
    if (!compiled)
        Refuse(name, message);
}

}  // namespace

Program::Program(ObjectPool& pool, std::string_view name, std::string_view source) : object(pool, ObjectKind::Program) {
    AttachStage(Id(), GL_VERTEX_SHADER, name, source);
    AttachStage(Id(), GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(Id());

    GLint linked = 0;
    Message text{};
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(Id(), text.size(), nullptr, text.data());
        // The exception leaves the constructor, but `object` is already complete, so its
        // destructor still drops the program.
        Refuse(name, text);
    }

    GLint uniformCount = 0;
    glGetProgramiv(Id(), GL_ACTIVE_UNIFORMS, &uniformCount);
    // Uniforms that the linker removed as unused are not listed, so setting them later does
    // nothing.
    for (GLint index = 0; index < uniformCount; ++index) {
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(Id(), index, text.size(), nullptr, &elements, &type, text.data());
        const std::string_view uniform = text.data();
        // GL reports an array as `name[0]`. It is stored as `name`, with the location of its first
        // element, which is what the span version of `Set` needs. The key is a copy, because the
        // next round overwrites the text.
        locations.emplace(uniform.substr(0, uniform.find('[')), glGetUniformLocation(Id(), text.data()));
    }
}

void Program::Use() const {
    glUseProgram(Id());
}

void Program::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
    // No transposing: glm and GL both store matrices by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    // An empty span has no front element to point at.
    if (!values.empty())
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

int Program::Location(std::string_view name) const {
    const auto found = locations.find(name);
    // GL silently ignores values sent to location -1.
    return found == locations.end() ? -1 : found->second;
}

}  // namespace quarne::engine::gl
