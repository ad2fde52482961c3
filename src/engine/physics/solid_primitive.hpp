#pragma once

#include "engine/render/primitives.hpp"

namespace quarne::engine {

class SceneObject;

/// A new object, named after the shape, that draws it in plain white and has a collider to match.
/// A cylinder collides as a capsule.
SceneObject& CreateSolidPrimitive(Engine& engine, Primitive shape, SceneObject* parent = nullptr);

}  // namespace quarne::engine
