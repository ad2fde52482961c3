/*
 * Finds the shader by its path and wraps it in a new material of the same name, separate for each
 * call.
 */
#include "engine/render/material.hpp"

#include "engine/assets/assets.hpp"

namespace quarne::engine {

std::shared_ptr<Material> MakeMaterial(Engine& engine, std::string_view shaderPath, Color color) {
    const auto shader = engine.Service<Assets>().Require<Shader>(shaderPath);
    return std::make_shared<Material>(Material{.Name = shader->Name, .Program = shader, .BaseColor = color});
}

}  // namespace quarne::engine
