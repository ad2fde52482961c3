/*
 * Makes the fallback water material and fills in the shader properties for waves and underwater
 * fog. The material is created once per call, whereas the two setters write into whatever property
 * set the caller passes.
 */
#include "terrain/water/water_material.hpp"

#include "base/errors.hpp"
#include "engine/assets/assets.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr std::size_t DrawnWaves = 2;
constexpr engine::Color WaterColor{0.08f, 0.38f, 0.52f, 0.72f};
/// A colour, and a density per metre.
constexpr engine::Vec4 Murk{0.11f, 0.40f, 0.48f, 0.11f};
constexpr float Smoothness = 0.88f;

// The order is the preference: the first shader that loads is used.
engine::Asset<engine::Shader> FindShader(engine::Engine& engine) {
    for (const auto path : {WaterShader, engine::LitShader, engine::UnlitShader}) {
        if (auto shader = engine.Service<engine::Assets>().Load<engine::Shader>(path))
            return shader;
    }
    throw base::InvalidOperation("No compatible shader found for automatic water material.");
}

}  // namespace

engine::Asset<engine::Material> CreateAutomaticWaterMaterial(engine::Engine& engine) {
    engine::Material material{
        .Name = "Runtime Water Material", .Program = FindShader(engine), .BaseColor = WaterColor, .TwoSided = true};
    // Set only where the shader declares it, as the fallback shaders may differ in their
    // properties.
    if (material.Program->HasProperty("_Smoothness"))
        material.Properties.Floats["_Smoothness"] = Smoothness;
    return std::make_shared<engine::Material>(std::move(material));
}

void SetWaterShaderProperties(engine::ShaderProperties& properties, const WaterDefinitionSnapshot& definition,
                              float seaLevel) {
    const auto count = std::min(definition.Waves.size(), DrawnWaves);
    // Slots start at zero and all are written below, so a wave that has since been removed leaves
    // no old values behind.
    engine::Vec4 packed[DrawnWaves]{};
    engine::Vec4 speeds(0);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const auto& wave = definition.Waves[index];
        // Packed as direction X and Z, amplitude, then wavelength; the speeds share a vector of
        // their own, one component per wave.
        packed[index] = {wave.UnitDirection(), wave.Amplitude, wave.Wavelength};
        speeds[index] = wave.Speed;
    }
    properties.Floats["_QuarneWaterSeaLevel"] = seaLevel;
    properties.Floats["_QuarneWaterWaveCount"] = static_cast<float>(count);
    properties.Vectors["_QuarneWaterWave0"] = packed[0];
    properties.Vectors["_QuarneWaterWave1"] = packed[1];
    properties.Vectors["_QuarneWaterWaveSpeeds"] = speeds;
}

// Out of the water a zero vector is written, which clears an earlier murk.
void SetUnderwaterMurk(engine::ShaderProperties& properties, bool isSubmerged) {
    properties.Vectors["murk"] = isSubmerged ? Murk : engine::Vec4(0);
}

}  // namespace quarne::terrain
