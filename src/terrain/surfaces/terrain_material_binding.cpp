/*
 * Picks the material a terrain tile is drawn with: the configured one if its shader carries the
 * terrain shader's name, or else the engine's default. Apply stores what Resolve returns on the
 * tile, and Describe works from that stored material alone.
 */
#include "terrain/surfaces/terrain_material_binding.hpp"

#include "base/format.hpp"
#include "engine/assets/assets.hpp"
#include "engine/landscape/terrain_tile.hpp"

namespace quarne::terrain::TerrainMaterialBinding {
namespace {

/// A shader is named after its file.
constexpr std::string_view TerrainShaderName = engine::TerrainShader.substr(engine::TerrainShader.rfind('/') + 1);

// The default is asked for only once the terrain shader has loaded; otherwise the result is null,
// which Describe reports as missing.
engine::Asset<engine::Material> PipelineDefault(engine::Engine& engine) {
    const bool hasShader = engine.Service<engine::Assets>().Load<engine::Shader>(engine::TerrainShader) != nullptr;
    return hasShader ? engine::DefaultTerrainMaterial(engine) : nullptr;
}

}  // namespace

bool IsUsableTerrainMaterial(const engine::Asset<engine::Material>& material) {
    // Null materials and null programs are ruled out before the name is read.
    return material && material->Program && material->Program->Name == TerrainShaderName;
}

bool ShouldUsePipelineDefault(const engine::Asset<engine::Material>& configuredMaterial) {
    return !IsUsableTerrainMaterial(configuredMaterial);
}

engine::Asset<engine::Material> Resolve(engine::Engine& engine,
                                        const engine::Asset<engine::Material>& configuredMaterial) {
    return ShouldUsePipelineDefault(configuredMaterial) ? PipelineDefault(engine) : configuredMaterial;
}

void Apply(engine::TerrainTile& terrain, const engine::Asset<engine::Material>& configuredMaterial) {
    terrain.MaterialTemplate = Resolve(terrain.GetEngine(), configuredMaterial);
}

std::string Describe(const engine::TerrainTile* terrain) {
    if (!terrain || !terrain->MaterialTemplate)
        return "missing";
    const auto& material = terrain->MaterialTemplate;
    // Nothing records where the template came from, so a configured material equal to the default
    // also reads as "pipeline".
    return base::Format("{0}:{1}/{2}", material == PipelineDefault(terrain->GetEngine()) ? "pipeline" : "configured",
                        material->Name, material->Program ? material->Program->Name : "shader-missing");
}

}  // namespace quarne::terrain::TerrainMaterialBinding
