#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/math.hpp"

#include <map>
#include <string>

namespace quarne::engine {

struct AssetFile;

// The built-in shaders, by asset path.
inline constexpr std::string_view LitShader = "Shaders/Lit";
inline constexpr std::string_view UnlitShader = "Shaders/Unlit";
inline constexpr std::string_view TerrainShader = "Shaders/Terrain";

/// GLSL for both stages. A line `#include "Shaders/Include/World"` stands for that asset; see docs/rendering.md.
struct Shader {
    static constexpr std::string_view Extension = ".glsl";
    static Asset<Shader> Load(const AssetFile& file);

    std::string Name;
    std::string Source;

    bool HasProperty(std::string_view property) const;
};

/// Values for a shader's `float` and `vec4` uniforms, by name.
struct ShaderProperties {
    std::map<std::string, float> Floats;
    std::map<std::string, Vec4> Vectors;
};

/// Service: properties that every shader sees, unless its material has one of the same name.
struct GlobalShaderProperties : ShaderProperties {};

}  // namespace quarne::engine
