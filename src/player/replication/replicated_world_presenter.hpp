#pragma once

#include "engine/assets/object_template.hpp"
#include "player/execution_order.hpp"
#include "ports/replication_network_port.hpp"

namespace quarne::player {

class ReplicatedEntityView;

/// Shows every replicated entity but the own character: one view for each, moved every frame to where the session has
/// interpolated it. It outlasts scene loads.
class ReplicatedWorldPresenter final : public engine::Component {
public:
    ReplicatedWorldPresenter() : Component(ExecutionOrder::ReplicatedWorld) {}

    /// The one presenter, which is made if there is none.
    static ReplicatedWorldPresenter& CreatePresenter(engine::Engine& engine);

    /// Follows the port from now on, beginning with the entities that it already holds.
    void Configure(std::shared_ptr<ports::IReplicationNetworkPort> value,
                   engine::Asset<engine::ObjectTemplate> remotePlayer);

    std::size_t ViewCount() const { return views.size(); }
    ReplicatedEntityView* FindView(std::uint64_t entityId) const;

    // Of the last sample that moved a view.
    std::uint32_t LastInterpolationDelayMillis() const { return lastInterpolation.DelayMillis; }
    std::uint32_t LastInterpolationJitterMillis() const { return lastInterpolation.JitterMillis; }
    std::uint32_t LastInterpolationSrttMillis() const { return lastInterpolation.SrttMillis; }

private:
    static constexpr std::size_t InitialSampleCount = 256;

    void OnCreate() override;
    void OnEnable() override { Bind(); }
    void OnUpdate() override;
    void OnDisable() override { portEvents.Clear(); }
    void OnDestroy() override;

    void MoveViews(std::size_t first, std::size_t count);
    void Bind();
    void Enter(const ports::ReplicatedEntityState& state);
    void Change(const ports::ReplicatedEntityState& state, protocol::ChangeMask mask);
    void Leave(std::uint64_t entityId);
    void Clear();
    engine::SceneObject& Instantiate(const ports::ReplicatedEntityState& state);

    std::shared_ptr<ports::IReplicationNetworkPort> runtime;
    engine::Asset<engine::ObjectTemplate> remotePlayerTemplate;
    base::Subscriptions portEvents;

    engine::Handle<engine::SceneObject> root;
    std::unordered_map<std::uint64_t, engine::Handle<ReplicatedEntityView>> views;
    std::vector<ports::ReplicationRenderTransform> renderTransforms{InitialSampleCount};
    std::vector<ports::ReplicationInterpolationState> interpolationStates{InitialSampleCount};
    ports::ReplicationInterpolationState lastInterpolation;
};

}  // namespace quarne::player
