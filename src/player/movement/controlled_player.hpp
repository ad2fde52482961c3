#pragma once

#include "player/player_contracts.hpp"

namespace quarne::engine {
class CharacterController;
}

namespace quarne::ports {
struct MovementReconciliation;
}

namespace quarne::world {
class PlayerSpawnGate;
}

namespace quarne::player {

class PlayerInputState;

/// The player object as the input bridge sees it. Any of its parts may be missing, or the object itself; a part that
/// is missing is looked for again at each use.
class ControlledPlayer {
public:
    struct HardPose {
        engine::Vec3 Position{0};
        float YawDegrees = 0;
        bool ClearVelocity = false;
        /// Whether the view turns to that yaw too.
        bool ApplyViewYaw = false;
    };

    explicit ControlledPlayer(engine::SceneObject* target = nullptr) : object(target) {}

    bool Exists() const { return static_cast<bool>(object); }
    engine::Vec3 Position() const { return object ? object->Position() : engine::Vec3(0); }
    float BodyYawDegrees() const { return object ? engine::YawOf(object->Rotation()) : 0; }
    float LookYawDegrees() const;
    float MovementYawDegrees() const;
    PlayerInputFrame ReadInput() const;
    bool IsGated() const;

    PlayerInputState* Input() const;
    IPlayerLocomotion* Locomotion() const;
    world::PlayerSpawnGate* Gate() const;
    engine::CharacterController* Controller() const;

    /// A small correction, which the presentation hides.
    void ApplySoftPosition(engine::Vec3 position);
    /// A jump to another place, across which nothing is blended.
    void ApplyHardPose(const HardPose& pose);
    void ApplyVerticalState(const ports::MovementReconciliation& reconciliation);

private:
    template <class T>
    T* Resolve(engine::Handle<T>& cached) const;
    INetworkCorrectionPresentation* Presentation() const;
    void AnnounceDiscontinuity(float yawDegrees);

    engine::Handle<engine::SceneObject> object;
    mutable engine::Handle<PlayerInputState> input;
    mutable engine::Handle<IPlayerLocomotion> locomotion;
    mutable engine::Handle<world::PlayerSpawnGate> gate;
    mutable engine::Handle<engine::CharacterController> controller;
    mutable engine::Handle<INetworkCorrectionPresentation> presentation;
};

}  // namespace quarne::player
