/*
 * Ties the player's component types to the names under which the engine's component registry knows
 * them. Helpers that code creates on demand are not listed, such as `KeyRebindCapture`, which
 * comes from `EnsureSingleton`, and `TemplateShoulderHeight`, which comes from `GetOrAdd`.
 */
#include "player/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/camera/third_person_camera_controller.hpp"
#include "player/input/desktop_player_input_source.hpp"
#include "player/input/mobile_player_input_source.hpp"
#include "player/input/player_input_state.hpp"
#include "player/input/player_platform_input_router.hpp"
#include "player/movement/character_rigidbody_push.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "player/movement/player_locomotion.hpp"
#include "player/presentation/local_player_blob_shadow.hpp"
#include "player/presentation/local_player_body_facing.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "player/presentation/local_player_reconciliation_presentation.hpp"
#include "player/presentation/player_animator_driver.hpp"
#include "player/presentation/player_model_binding.hpp"
#include "player/presentation/player_presentation_quality_controller.hpp"
#include "player/presentation/player_presentation_rig.hpp"
#include "player/replication/remote_player_composition.hpp"
#include "player/replication/remote_player_motion_source.hpp"

namespace quarne::player {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // The name is a plain string that the compiler does not compare with the type, so renaming a
    // class leaves it unchanged. `ThirdPersonCameraController` looks this component up on its own
    // object and sees no look input without it.
    registry.Add<PlayerInputState>("PlayerInputState");
    registry.Add<PlayerPlatformInputRouter>("PlayerPlatformInputRouter");
    registry.Add<DesktopPlayerInputSource>("DesktopPlayerInputSource");
    registry.Add<MobilePlayerInputSource>("MobilePlayerInputSource");
    registry.Add<PlayerLocomotion>("PlayerLocomotion");
    // No header bears this type's name; its declaration arrives through one of the others included
    // above.
    registry.Add<FirstPersonMotor>("FirstPersonMotor");
    registry.Add<CharacterRigidbodyPush>("CharacterRigidbodyPush");
    registry.Add<LocalPlayerInputBridge>("LocalPlayerInputBridge");

    // The order of these calls does not decide when the two camera components run. Their
    // constructors pass that on: -210 for this one and -170 for the view controller, so the look
    // angles are settled first.
    registry.Add<ThirdPersonCameraController>("ThirdPersonCameraController");
    registry.Add<PlayerCameraViewController>("PlayerCameraViewController");
    registry.Add<PlayerPresentationRig>("PlayerPresentationRig");
    // `PlayerCameraViewController` expects this on its own object; without it no renderers are
    // captured and the body looks the same in both modes.
    registry.Add<PlayerModelBinding>("PlayerModelBinding");
    registry.Add<PlayerAnimatorDriver>("PlayerAnimatorDriver");
    registry.Add<PlayerPresentationQualityController>("PlayerPresentationQualityController");
    // Looked up on the object of the `ThirdPersonCameraController` when the camera settings are
    // applied, and skipped if it is not there.
    registry.Add<LocalPlayerBodyFacing>("LocalPlayerBodyFacing");
    registry.Add<LocalPlayerReconciliationPresentation>("LocalPlayerReconciliationPresentation");
    registry.Add<LocalPlayerBlobShadow>("LocalPlayerBlobShadow");
    registry.Add<LocalPlayerControlScope>("LocalPlayerControlScope");

    registry.Add<RemotePlayerMotionSource>("RemotePlayerMotionSource");
    registry.Add<RemotePlayerComposition>("RemotePlayerComposition");
}

}  // namespace quarne::player
