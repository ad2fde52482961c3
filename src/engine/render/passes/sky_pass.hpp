#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/passes/shader_library.hpp"

namespace quarne::engine {

/// Fills whatever the opaque passes left empty with sky, sun and clouds.
class SkyPass {
public:
    SkyPass(Engine& engine, ShaderLibrary& library);

    void Draw(gl::ObjectPool& pool) const;

private:
    ShaderLibrary& shaders;
    Asset<Material> material;
    Mesh dome;
};

}  // namespace quarne::engine
