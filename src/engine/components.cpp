/*
 * Fills a component registry by pairing each component type with the text it is registered under.
 */
#include "engine/components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/model_instance.hpp"
#include "engine/assets/component_registry.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/input/player_input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/follow_camera.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lod_group.hpp"

namespace quarne::engine {

// The strings match the class names today, but nothing ties the two together. Renaming a class
// leaves its string as it was, and changing a string breaks whatever still looks the component up
// by the old one. A new component needs its own line.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener>("AudioListener");
    registry.Add<PlayerInput>("PlayerInput");
    registry.Add<Camera>("Camera");
    registry.Add<LodGroup>("LodGroup");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<ModelInstance>("ModelInstance");
    registry.Add<Animator>("Animator");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<CharacterController>("CharacterController");
    registry.Add<RigidBody>("RigidBody");
    registry.Add<FollowCamera>("FollowCamera");
}

}  // namespace quarne::engine
