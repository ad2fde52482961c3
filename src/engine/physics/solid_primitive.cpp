/*
 * Builds a ready object in one call: it is created under the parent, gets the mesh of the shape,
 * and then the collider that the switch picks for it.
 */
#include "engine/physics/solid_primitive.hpp"

#include "base/enum_names.hpp"
#include "engine/physics/shape_colliders.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"

namespace quarne::engine {

SceneObject& CreateSolidPrimitive(Engine& engine, Primitive shape, SceneObject* parent) {
    constexpr float QuadThickness = 0.01f;
    auto& object = engine.GetScene().Create(std::string(base::EnumName(shape)), parent);
    object.Add<MeshRenderer>(PrimitiveMesh(engine, shape));
    switch (shape) {
    case Primitive::Cube: object.Add<BoxCollider>(); break;
    // The box is 1 by 1 and only 0.01 deep along z, which gives the flat quad a little volume to
    // collide with.
    case Primitive::Quad: object.Add<BoxCollider>().SetSize({1, 1, QuadThickness}); break;
    case Primitive::Sphere: object.Add<SphereCollider>(); break;
    case Primitive::Capsule:
    case Primitive::Cylinder: object.Add<CapsuleCollider>(); break;
    }
    return object;
}

}  // namespace quarne::engine
