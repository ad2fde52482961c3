#pragma once

#include "engine/render/material.hpp"
#include "terrain/water/water_definition.hpp"

namespace quarne::terrain {

inline constexpr std::string_view WaterShader = "Shaders/Water";

/// On the water shader or, failing that, a plainer one. Raises `InvalidOperation` when there is none at all.
engine::Asset<engine::Material> CreateAutomaticWaterMaterial(engine::Engine& engine);

/// Sets the properties that Shaders/Include/Waves.glsl reads.
void SetWaterShaderProperties(engine::ShaderProperties& properties, const WaterDefinitionSnapshot& definition,
                              float seaLevel);

/// Replaces the air's fog by the water's, for a camera under the surface.
void SetUnderwaterMurk(engine::ShaderProperties& properties, bool isSubmerged);

}  // namespace quarne::terrain
