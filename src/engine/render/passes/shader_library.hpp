#pragma once

#include "engine/render/gl/program.hpp"
#include "engine/render/material.hpp"

#include <optional>

namespace quarne::engine {

/// The switches of one compilation of a shader. Each is a macro there.
struct ShaderVariant {
    bool Shadows = false;
    bool Skinned = false;
    bool Textured = false;
    bool Cutout = false;
    bool ShadowCaster = false;
    bool Fading = false;
    int Layers = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// Where the world's shaders find their textures.
namespace texture_unit {
inline constexpr int Noise = 0;
inline constexpr int ShadowMap = 1;
inline constexpr int Base = 2;
inline constexpr int Normals = 3;
inline constexpr int MaxLayers = 6;
inline constexpr int FirstLayer = 4;
/// The first layer needs no weights: it gets what the others leave.
inline constexpr int FirstWeights = FirstLayer + MaxLayers - 1;
}  // namespace texture_unit

/// Compiles the variants of the world's shaders as they are needed.
class ShaderLibrary {
public:
    explicit ShaderLibrary(Engine& owner) : engine(owner) {}

    /// Takes the quality's switches. When they changed, everything is compiled anew.
    void FollowQuality();

    /// Puts the program in use, with the global properties and those of the material.
    /// A shader that does not compile is logged once, and gives null.
    const gl::Program* Use(const Asset<Shader>& shader, const ShaderVariant& variant, const Material& material);
    bool IsCompiled(const Asset<Shader>& shader, const ShaderVariant& variant) const;

private:
    struct QualitySwitches {
        bool Rich = false;
        bool SoftShadows = false;
        bool Cascades = false;

        bool operator==(const QualitySwitches&) const = default;
    };

    struct Compiled {
        /// Keeps the shader's address, which is the key, from being reused.
        Asset<Shader> Source;
        std::optional<gl::Program> Program;
        /// The last material's own properties, which the next one must not inherit.
        ShaderProperties Leftovers;
    };

    Compiled Compile(const Asset<Shader>& shader, const ShaderVariant& variant) const;
    std::string Macros(const ShaderVariant& variant) const;

    Engine& engine;
    QualitySwitches switches;
    std::map<std::pair<const Shader*, ShaderVariant>, Compiled> programs;
};

}  // namespace quarne::engine
