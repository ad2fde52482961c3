/*
 * Compiles shader programs on demand and hands them out ready to draw with. Use looks a program up
 * by shader and variant, compiles it on the first request with a block of macros put before its
 * source, then sets its uniforms. The macros also depend on the quality switches, which are not
 * part of the key, so FollowQuality has to run before the frame's first Use and empties the cache
 * when a switch has changed.
 */
#include "engine/render/passes/shader_library.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/passes/shadow_map.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::engine {
namespace {

// A program remembers the units of its samplers, so setting them once after compiling is enough.
void AssignTextureUnits(const gl::Program& program) {
    program.Use();
    program.Set("noiseTexture", texture_unit::Noise);
    program.Set("shadowMap", texture_unit::ShadowMap);
    program.Set("baseTexture", texture_unit::Base);
    program.Set("baseMap", texture_unit::Base);
    program.Set("normalMap", texture_unit::Normals);
    for (int layer = 0; layer < texture_unit::MaxLayers; ++layer) {
        program.Set(base::Format("layer{0}", layer), texture_unit::FirstLayer + layer);
        // Layer 0 has no weights of its own: weights0 would fall on unit 9, which is layer5's. The
        // real ones are weights1 to weights5, on units 10 to 14.
        program.Set(base::Format("weights{0}", layer), texture_unit::FirstWeights + layer);
    }
}

/// A factor of 0 resets the properties.
void SetProperties(const gl::Program& program, const ShaderProperties& properties, float factor = 1) {
    for (const auto& [name, value] : properties.Floats)
        program.Set(name, value * factor);
    for (const auto& [name, value] : properties.Vectors)
        program.Set(name, value * factor);
}

}  // namespace

void ShaderLibrary::FollowQuality() {
    const auto& quality = engine.Service<Quality>();
    const QualitySwitches wanted{.Rich = quality.Pipeline().RichShading,
                                 .SoftShadows = quality.Options.Shadows == ShadowQuality::All,
                                 .Cascades = quality.Options.ShadowCascades > 1};
    // The exchange stores the new switches and returns the old ones. Clearing destroys the
    // programs, so a pointer from an earlier Use must not be kept across this call.
    if (std::exchange(switches, wanted) != wanted)
        programs.clear();
}

const gl::Program* ShaderLibrary::Use(const Asset<Shader>& shader, const ShaderVariant& variant,
                                      const Material& material) {
    auto& compiled = programs[{shader.get(), variant}];
    // An empty Source marks an entry that the lookup has just made. A failed compilation sets it
    // too, so it is not tried again until the cache is cleared.
    if (!compiled.Source)
        compiled = Compile(shader, variant);
    if (!compiled.Program)
        return nullptr;

    const auto& program = *compiled.Program;
    program.Use();
    // Uniforms outlive a draw, so the order matters: the last material's values go to 0, the
    // globals then restore any that it had overridden, and this material has the last word.
    SetProperties(program, compiled.Leftovers, 0);
    SetProperties(program, engine.Service<GlobalShaderProperties>());
    SetProperties(program, material.Properties);
    compiled.Leftovers = material.Properties;
    program.Set("baseColor", material.BaseColor);
    program.Set("alphaCutoff", material.AlphaCutoff);
    return &program;
}

// Tells whether Use would find an entry and skip compiling, which includes one that failed.
bool ShaderLibrary::IsCompiled(const Asset<Shader>& shader, const ShaderVariant& variant) const {
    return programs.contains({shader.get(), variant});
}

ShaderLibrary::Compiled ShaderLibrary::Compile(const Asset<Shader>& shader, const ShaderVariant& variant) const {
    Compiled compiled{.Source = shader};
    try {
        auto& pool = engine.FindService<Graphics>()->Objects();
        // If the constructor throws, the optional stays empty, which Use turns into null.
        AssignTextureUnits(compiled.Program.emplace(pool, shader->Name, Macros(variant) + shader->Source));
    } catch (const base::InvalidData& error) {
        base::LogError(error.what());
    }
    return compiled;
}

std::string ShaderLibrary::Macros(const ShaderVariant& variant) const {
    const std::pair<std::string_view, bool> flags[] = {
        {"RICH", switches.Rich},
        {"SOFT_SHADOWS", switches.SoftShadows},
        {"CASCADES", switches.Cascades},
        {"SHADOWS", variant.Shadows},
        {"SHADOW_CASTER", variant.ShadowCaster},
        {"SKINNED", variant.Skinned},
        {"TEXTURED", variant.Textured},
        {"CUTOUT", variant.Cutout},
        {"FADING", variant.Fading},
    };
    // The added ".0" makes the depth a floating-point literal: 8 becomes 8.0.
    auto macros = base::Format("#define LAYERS {0}\n#define MAX_JOINTS {1}\n#define SHADOW_DEPTH_IN_WIDTHS {2}.0\n",
                               variant.Layers, MaxJoints, ShadowMap::DepthInWidths);
    // A flag that is off stays undefined rather than being defined as 0.
    for (const auto& [name, isSet] : flags) {
        if (isSet)
            macros += base::Format("#define {0}\n", name);
    }
    return macros;
}

}  // namespace quarne::engine
