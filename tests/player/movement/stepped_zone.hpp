/*
 * Joins a client and server movement link to the session ports that player code expects, so that
 * code can be run against simulated ground and link faults. Moves go out through Link,
 * reconciliation asks its client end, and commits from the link are passed on as the port's own
 * event. A teleport starts at the server end and is then announced to listeners.
 */
#pragma once

#include "session/units.hpp"
#include "support/fake_ports.hpp"
#include "support/stepped_link.hpp"

namespace quarne::tests {

/// A session whose movement runs over a `SteppedLink`.
class SteppedZone : public FakePorts {
public:
    // The handler captures this, so the subscription must not outlive the object.
    SteppedZone(const sandbox::Ground& land, const sandbox::LinkFaults& faults, std::uint32_t seed)
        : Link(land, faults, seed),
          commits(Link.Committed.Subscribe([this](const auto& commit) { OwnerMovementCommitted().Raise(commit); })) {
        EnterWorld(SteppedLink::EntityId);
    }

    // Heights are not given by the caller: the position announced is read back from the server
    // after the move, and Rebase comes before listeners hear of it.
    void Teleport(glm::vec2 meters) {
        Link.Server.Teleport({session::QuantizeMillimeters(meters.x), session::QuantizeMillimeters(meters.y)}, 0);
        Link.Rebase();
        const auto [x, y, z] = Link.Server.Where().Position;
        AuthoritativeRelocated().Raise(
            {.EntityId = ActiveEntity, .Position = session::ReplicationSpace::ToMeters(x, y, z)});
    }

    void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) override {
        using enum protocol::MovementModeRequest;
        Link.Send({forward, strafe, native::kernel::QuantizeYaw(yawRadians), run ? Run : Walk, jump});
    }

    // Converts the engine pose to integer units for the client end and its answer back to engine
    // units, so 2500 millimetres per second becomes 2.5. Returns nullopt when the client end has
    // no correction.
    std::optional<ports::MovementReconciliation> TryReconcileLocalMovement(glm::vec3 position, float yawDegrees,
                                                                           float deltaTime) override {
        const auto pose = session::ToNativePose(position, yawDegrees);
        const auto answer =
            Link.Client.Reconcile({ActiveEntity, pose.XMillimeters, pose.YMillimeters, pose.ZMillimeters,
                                   pose.YawMillidegrees, session::ToStepMillis(deltaTime)});
        if (!answer)
            return std::nullopt;
        return ports::MovementReconciliation{
            .CorrectedPosition = session::ReplicationSpace::DecodePosition(*answer),
            .Mode = ports::CorrectionMode{answer->Mode},
            .AuthoritativeVerticalVelocity = static_cast<float>(answer->VerticalVelocityMillimetersPerSecond) / 1'000,
            .AuthoritativeGrounded = answer->Grounded != 0,
        };
    }

    SteppedLink Link;

private:
    // Declared after Link, so it is built once Link exists and is released before Link is
    // destroyed.
    base::Subscription commits;
};

}  // namespace quarne::tests
