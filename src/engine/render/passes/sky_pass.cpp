#include "engine/render/passes/sky_pass.hpp"

namespace quarne::engine {
namespace {

constexpr std::uint32_t Segments = 40;
/// In degrees. The lean shader colours vertices only, so the rings crowd where the colour changes fastest.
constexpr float Elevations[] = {-90, -30, 0, 2, 4, 7, 10, 14, 19, 25, 32, 40, 49, 59, 72, 90};

/// A sphere that faces inwards.
MeshData BuildDome() {
    MeshData mesh;
    for (const float elevation : Elevations) {
        for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
            const auto here = static_cast<std::uint32_t>(mesh.Positions.size());
            const auto above = here + Segments + 1;
            const float yaw = 360.0f * static_cast<float>(segment % Segments) / Segments;
            mesh.Positions.push_back(EulerRotation({-elevation, yaw, 0}) * Forward);
            if (segment < Segments && elevation < 90)
                mesh.Indices.insert(mesh.Indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return mesh;
}

}  // namespace

SkyPass::SkyPass(Engine& engine, ShaderLibrary& library)
    : shaders(library), material(MakeMaterial(engine, "Shaders/Sky")), dome("Sky", BuildDome()) {}

void SkyPass::Draw(gl::ObjectPool& pool) const {
    if (shaders.Use(material->Program, {}, *material))
        dome.Uploaded(pool).Draw();
}

}  // namespace quarne::engine
