#pragma once

#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace quarne::engine {

class Engine;

/// How a surface is drawn: texture times `BaseColor` times vertex colour. To change one, copy it.
struct Material {
    static constexpr std::string_view Extension = ".material.json";

    std::string Name;
    /// Empty means the lit shader.
    Asset<Shader> Program;
    Color BaseColor = White;
    Asset<Texture> BaseTexture;
    /// Blends by alpha. A `BaseColor` that is not opaque does so too.
    bool Blended = false;
    /// Above 0, pixels with less alpha than this are left out.
    float AlphaCutoff = 0;
    bool TwoSided = false;
    ShaderProperties Properties;

    bool IsTransparent() const { return Blended || BaseColor.a < 1; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.Name, "name");
        json.Field(self.Program, "shader");
        json.Field(self.BaseColor, "color");
        json.Field(self.BaseTexture, "texture");
        json.Field(self.Blended, "blended");
        json.Field(self.AlphaCutoff, "alphaCutoff");
        json.Field(self.TwoSided, "twoSided");
        json.Field(self.Properties.Floats, "floats");
        json.Field(self.Properties.Vectors, "vectors");
    }
};

/// A new plain material on a built-in shader such as `UnlitShader`.
std::shared_ptr<Material> MakeMaterial(Engine& engine, std::string_view shaderPath, Color color = White);

}  // namespace quarne::engine
