/*
 * Connects the local player to the session in both directions. Movement goes out through World(),
 * which also reconciles the local position and remembers the last relocation, while entity states
 * come from the session's registry. The signals are the session's own, so they report on entities
 * in general, and a listener picks out the player by ActiveEntityId.
 */
#pragma once

#include "ports/local_player_network_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

// Open to derivation, unlike the other session adapters, which are final.
class ZeltoLocalPlayerNetworkAdapter : public ports::ILocalPlayerNetworkPort {
public:
    explicit ZeltoLocalPlayerNetworkAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    bool IsInWorld() const override { return session->IsInWorld(); }
    std::uint64_t ActiveEntityId() const override { return session->World().ActiveEntityId(); }
    int EntityCount() const override { return session->EntityCount(); }
    // Builds an owned string from the enumerator's name, so renaming a state changes the text that
    // callers get.
    std::string StateName() const override { return std::string(base::EnumName(session->State())); }
    std::string NetworkStage() const override { return session->NetworkStage(); }

    base::Signal<ports::ReplicatedEntityState>& EntityEntered() override { return session->Events().EntityEntered; }
    base::Signal<ports::ReplicatedEntityState, protocol::ChangeMask>& EntityChanged() override {
        return session->Events().EntityChanged;
    }
    base::Signal<std::uint64_t>& EntityLeft() override { return session->Events().EntityLeft; }
    base::Signal<ports::AuthoritativeRelocation>& AuthoritativeRelocated() override {
        return session->Events().AuthoritativeRelocated;
    }
    base::Signal<protocol::MovementAccepted>& MovementAccepted() override { return session->Events().MovementAccepted; }
    base::Signal<protocol::OwnerMovementCommitted>& OwnerMovementCommitted() override {
        return session->Events().OwnerMovementCommitted;
    }

    // Forward and strafe are whole numbers, so an analogue value has to be converted with care:
    // 0.5 passed straight in becomes 0. The yaw here is in radians.
    void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) override {
        session->World().Move(forward, strafe, yawRadians, run, jump);
    }
    std::optional<ports::AuthoritativeRelocation> TryGetLastAuthoritativeRelocation() const override {
        return session->World().LastRelocation();
    }
    // Empty while the session has no registry, as well as when the lookup itself finds nothing.
    // The state is returned by value, so later changes do not show in it.
    std::optional<ports::ReplicatedEntityState> TryGetEntity(std::uint64_t entityId) const override {
        return session->Registry() ? session->Registry()->TryGet(entityId) : std::nullopt;
    }
    // Takes the yaw in degrees, unlike Move: a quarter turn is 90 here and about 1.571 there.
    // Neither method converts.
    std::optional<ports::MovementReconciliation> TryReconcileLocalMovement(glm::vec3 position, float yawDegrees,
                                                                           float deltaTime) override {
        return session->World().TryReconcileLocalMovement(position, yawDegrees, deltaTime);
    }
    void RequestFullReplicationResync() override { session->World().RequestFullReplicationResync(); }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
