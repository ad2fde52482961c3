#pragma once

#include "session/runtime/session_context.hpp"

namespace quarne::session {

/// The session while a character is in the world: its placement and movement, replication and the in-world requests.
class WorldRelay {
public:
    explicit WorldRelay(SessionContext& shared) : context(shared) {}

    /// Forgets the local entity and all others, then raises `WorldReset`.
    void Reset();
    void SendDeliveryFeedbackIfDue();

    std::uint64_t ActiveEntityId() const { return activeEntityId; }
    const std::optional<ports::AuthoritativeRelocation>& LastRelocation() const { return lastRelocation; }

    void ReleaseCharacter();
    void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump);
    std::optional<ports::MovementReconciliation> TryReconcileLocalMovement(glm::vec3 position, float yawDegrees,
                                                                           float deltaTime);
    void Gather(std::uint64_t nodeEntityId);

    /// These raise `InvalidOperation` unless a character is active.
    void RequestInventory(std::uint16_t offset);
    void MoveInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to, protocol::InventoryMoveMode mode);
    void SplitInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to, std::uint32_t quantity);
    std::uint64_t RequestDeveloperTeleport(float x, float y, float z, float yawRadians);
    std::uint64_t RequestDeveloperConsoleCommand(std::string_view command);
    void RequestFullReplicationResync();
    /// The same without a status line, for the session's own repairs.
    void RequestResync();

    void OnCharacterActivated(const protocol::CharacterActivated& character);
    void OnCharacterReleased(const protocol::CharacterReleased& character);
    void OnTeleportAccepted(const protocol::DeveloperTeleportAccepted& teleport);
    void OnInventoryPage(const protocol::InventoryPage& page);
    void OnInventoryChanged(const protocol::InventoryChanged& change);
    void OnReplicationBatch(const protocol::DecodedReplicationBatch& batch);
    void OnEntityLeft(std::uint64_t entityId);

private:
    ZeltoClient& ActiveClient() const;
    glm::vec3 Relocate(const auto& placement, ports::AuthoritativeRelocationKind kind);

    SessionContext& context;
    std::uint64_t activeEntityId = 0;
    std::optional<ports::AuthoritativeRelocation> lastRelocation;
    bool hasUnreportedBatches = false;
    double nextFeedbackAt = 0;
};

}  // namespace quarne::session
