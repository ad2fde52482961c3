#pragma once

#include "engine/render/mesh.hpp"

namespace quarne::engine {

class Engine;

/// All are centred and 1 m across. Capsule and cylinder stand 2 m tall; the quad lies in XY and faces -Z.
enum class Primitive { Cube, Sphere, Capsule, Cylinder, Quad };

MeshData BuildPrimitive(Primitive shape);

/// The engine's one copy, so that objects of one shape are drawn together.
Asset<Mesh> PrimitiveMesh(Engine& engine, Primitive shape);

}  // namespace quarne::engine
