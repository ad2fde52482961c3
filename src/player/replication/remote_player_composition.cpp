/*
 * Offers two ways to get a remote player without local parts. A template that carries the
 * composition component is checked, which changes nothing and reports the first fault as text. Any
 * other copy can be passed to SanitizeRemoteInstance, which switches the unwanted parts off but
 * leaves them in place. Both rely on LocalOnlyBehavioursOf to tell which behaviours belong to the
 * local player.
 */
#include "player/replication/remote_player_composition.hpp"

#include "base/type_name.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/input/player_input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "player/presentation/local_player_control_scope.hpp"

namespace quarne::player {

namespace {

using engine::Search;

// Takes any list of component pointers, because the callers pass lists of different component
// types.
void DisableEach(const auto& components) {
    for (auto* component : components)
        component->SetEnabled(false);
}

}  // namespace

void RemotePlayerComposition::OnCreate() {
    if (!presentationRig)
        presentationRig = Object().Get<PlayerPresentationRig>();
    if (!motionSource)
        motionSource = Object().Get<RemotePlayerMotionSource>();
}

bool RemotePlayerComposition::Validate(std::string& error) const {
    // An empty text means success. The caller's string is overwritten in both cases, so an earlier
    // error does not linger.
    error = FirstFault();
    return error.empty();
}

std::string RemotePlayerComposition::FirstFault() const {
    if (!presentationRig)
        return "RemotePlayerComposition requires PlayerPresentationRig.";
    if (!motionSource)
        return "RemotePlayerComposition requires RemotePlayerMotionSource.";
    // Searches inactive children too, since a controller on a switched-off child would come to
    // life with it.
    if (Object().GetInChildren<engine::CharacterController>(Search::All))
        return "Remote player composition must not contain CharacterController.";
    if (const auto localOnly = LocalOnlyBehavioursOf(Object()); !localOnly.empty()) {
        const engine::Component& first = *localOnly.front();
        return "Remote player composition contains local-only behaviour " + base::ShortTypeName(typeid(first)) + ".";
    }
    return {};
}

void SanitizeRemoteInstance(const engine::SceneObject& instance) {
    if (auto* controller = instance.GetInChildren<engine::CharacterController>(Search::All))
        controller->SetEnabled(false);
    for (auto* body : instance.GetAllInChildren<engine::RigidBody>(Search::All)) {
        // A kinematic body is not driven by forces, so the physics does not pull the character
        // away from the poses it is given.
        body->LinearVelocity = body->AngularVelocity = engine::Vec3(0);
        body->UseGravity = false;
        body->SetKinematic(true);
    }
    DisableEach(LocalOnlyBehavioursOf(instance));
    // Input is silenced through its own switch, not by disabling the component as for the parts
    // around it.
    if (auto* input = instance.GetInChildren<engine::PlayerInput>(Search::All))
        input->SetInputActive(false);
    DisableEach(instance.GetAllInChildren<engine::Camera>(Search::All));
    DisableEach(instance.GetAllInChildren<engine::AudioListener>(Search::All));
}

}  // namespace quarne::player
