#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

#include <optional>
#include <string>

namespace quarne::engine {
class CharacterController;
class Renderer;
class RigidBody;
}  // namespace quarne::engine

namespace quarne::world {

/// Holds the local player frozen and invisible until the ground under it is proven.
///
/// The world load closes it and confirms a standing point. It is opened by the load or, when the server's word has to
/// be awaited, by the player's input bridge.
class PlayerSpawnGate final : public engine::Component {
public:
    bool IsClosed() const { return closed; }
    /// Why the player is held, for logs and diagnostics.
    const std::string& Reason() const { return closingReason; }
    bool HasVerifiedSurface() const { return verifiedPosition.has_value(); }
    engine::Vec3 VerifiedStandingPosition() const { return verifiedPosition.value_or(engine::Vec3(0)); }

    /// Forgets the verified point. A gate that is closed already only takes the reason.
    void Close(std::string reason);
    /// The same, but without a reason the present one stays.
    void KeepClosed(std::optional<std::string> reason = {});
    void Release();

    /// The tolerance is in metres.
    void ConfirmVerifiedSurface(engine::Vec3 standingPosition, float tolerance);
    /// Moves the held player onto the verified point.
    void StagePresentationAtVerifiedSurface();
    /// Whether the pose is over the verified point and not below the ground. It may be any way up: a swimmer floats
    /// above the ground, and someone who left in mid-air comes back falling.
    bool IsAuthoritativePoseCompatible(engine::Vec3 authoritativePosition) const;

    base::Signal<> Released;

private:
    /// What closing changed, so that opening can undo it.
    struct Held {
        engine::Handle<engine::CharacterController> Controller;
        engine::Handle<engine::RigidBody> Body;
        bool BodyWasKinematic = false;
        bool BodyUsedGravity = false;
        std::vector<std::pair<engine::Handle<engine::Renderer>, bool>> RenderersAndStates;
    };

    void HoldPlayer();
    void LetPlayerGo();

    bool closed = false;
    std::string closingReason;
    std::optional<engine::Vec3> verifiedPosition;
    float verifiedPoseTolerance = 0.5f;
    Held held;
};

}  // namespace quarne::world
