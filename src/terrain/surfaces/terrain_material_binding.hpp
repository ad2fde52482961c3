#pragma once

#include "engine/assets/asset.hpp"

#include <string>

namespace quarne::engine {
class Engine;
struct Material;
class TerrainTile;
}  // namespace quarne::engine

/// Chooses what terrain tiles are drawn with.
namespace quarne::terrain::TerrainMaterialBinding {

/// Only a material on the terrain shader can draw a tile's layers.
bool IsUsableTerrainMaterial(const engine::Asset<engine::Material>& material);
bool ShouldUsePipelineDefault(const engine::Asset<engine::Material>& configuredMaterial);

/// The configured material when it is usable, or else the engine's shared one. Empty when the shader is missing.
engine::Asset<engine::Material> Resolve(engine::Engine& engine,
                                        const engine::Asset<engine::Material>& configuredMaterial);
void Apply(engine::TerrainTile& terrain, const engine::Asset<engine::Material>& configuredMaterial);

/// "pipeline:Material/Shader", "configured:Material/Shader" or "missing".
std::string Describe(const engine::TerrainTile* terrain);

}  // namespace quarne::terrain::TerrainMaterialBinding
