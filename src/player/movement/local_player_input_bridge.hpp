#pragma once

#include "player/execution_order.hpp"
#include "player/movement/movement_diagnostics.hpp"
#include "player/movement/movement_probe.hpp"

namespace quarne::player {

/// The local player's way to the server and back. In each frame, after the locomotion has moved the character, it
/// reconciles that pose with the server's and, when one is due, sends a movement command.
class LocalPlayerInputBridge final : public engine::Component, public ILocalPlayerOwnedBehaviour {
public:
    LocalPlayerInputBridge() : Component(ExecutionOrder::InputBridge) {}

    static void Describe(auto& self, auto& json) { json.Field(self.road.SendRateHz, "sendRateHz"); }

    /// Also catches up with a placement that the session announced before the player existed.
    void Configure(std::shared_ptr<ports::ILocalPlayerNetworkPort> port, engine::SceneObject* target);

    protocol::AuthoritativeMovementMode AuthoritativeMovementMode() const { return road.LastCommitted.Mode; }

    /// Logs every command and every answer.
    void SetMovementDiagnostics(bool enabled) { diagnostics.SetEnabled(enabled); }
    bool MovementDiagnosticsEnabled() const { return diagnostics.IsEnabled(); }
    std::string GetMovementDiagnosticsText() const { return diagnostics.StatusText() + probe.StatusText(); }

    /// False when the probe runs already, outside the world, or when its report cannot be created.
    bool StartAutomatedMovementTest() { return IsActiveAndEnabled() && probe.Start(); }
    bool MovementTestRunning() const { return probe.IsRunning(); }
    const std::string& LastMovementTestPath() const { return probe.LastPath(); }

private:
    void OnUpdate() override;
    void OnDisable() override { probe.Abort("the player's control was switched off"); }
    void OnDestroy() override { portEvents.Clear(); }

    void SubscribeToPort();
    void CatchUpWithPort();

    std::optional<ports::MovementReconciliation> TryReconcile();
    void Reconcile();
    void ReconcileWhileGated();
    void SendGameplayCommand();
    void SendStandstill(std::string_view source);
    /// Whether there was a press since the last call.
    bool TakeJumpPress();

    bool IsOwn(std::uint64_t entityId) const;
    void OnRelocated(const ports::AuthoritativeRelocation& relocation);
    void OnEntityState(const ports::ReplicatedEntityState& state);
    void OnAccepted(const protocol::MovementAccepted& accepted);
    void OnCommitted(const protocol::OwnerMovementCommitted& commit);

    MovementRoad road;
    MovementDiagnostics diagnostics{*this, road};
    MovementProbe probe{*this, road, diagnostics};
    /// Where the server last had the character, by whichever message.
    engine::Vec3 serverPosition{0};
    std::uint64_t lastNetworkedJumpPressGeneration = 0;
    base::Subscriptions portEvents;
};

}  // namespace quarne::player
