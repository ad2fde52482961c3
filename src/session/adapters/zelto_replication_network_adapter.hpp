/*
 * Supplies replicated entities to their consumer in two ways: signals tell of entities that enter,
 * change or leave, and SampleRenderTransforms fills the caller's buffers with transforms to draw.
 * Both draw on the same session, which the adapter keeps alive.
 */
#pragma once

#include "ports/replication_network_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

class ZeltoReplicationNetworkAdapter final : public ports::IReplicationNetworkPort {
public:
    explicit ZeltoReplicationNetworkAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    std::uint64_t ActiveEntityId() const override { return session->World().ActiveEntityId(); }
    const ports::ReplicatedEntities& Entities() const override { return session->Entities(); }

    base::Signal<ports::ReplicatedEntityState>& EntityEntered() override { return session->Events().EntityEntered; }
    base::Signal<ports::ReplicatedEntityState, protocol::ChangeMask>& EntityChanged() override {
        return session->Events().EntityChanged;
    }
    base::Signal<std::uint64_t>& EntityLeft() override { return session->Events().EntityLeft; }
    // Separate from WorldReset, so a listener that needs both events has to subscribe to both.
    base::Signal<>& Cleared() override { return session->Events().EntitiesCleared; }
    base::Signal<>& WorldReset() override { return session->Events().WorldReset; }

    std::size_t
    SampleRenderTransforms(std::vector<ports::ReplicationRenderTransform>& renderTransforms,
                           std::vector<ports::ReplicationInterpolationState>& interpolationStates) override {
        // Without a registry the result is 0 and neither vector is touched. Entries from an
        // earlier call may still be in them, so callers should go by the returned count and not by
        // the vectors' sizes.
        auto* registry = session->Registry();
        return registry ? registry->SampleRenderTransforms(renderTransforms, interpolationStates) : 0;
    }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
