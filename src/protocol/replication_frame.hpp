#pragma once

#include "protocol/wire_enums.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarne::protocol {

enum class ReplicationOpKind : std::uint8_t { Leave, Enter, Delta };
enum class RelativeLifeStateKind : std::uint8_t { Alive, Downed, Dead, Respawning };
enum class ReplicatedKind : std::uint8_t { Player, Creature, Vehicle };

/// The components of an entity, in the order in which a record carries them.
enum class ChangeMask : std::uint32_t {
    None = 0,
    Transform = 1,
    Health = 2,
    Stamina = 4,
    LifeState = 8,
    Statuses = 16,
    Kind = 32,
    MovementMode = 64,
    AllCurrent = 127,
};

constexpr ChangeMask operator|(ChangeMask left, ChangeMask right) {
    return static_cast<ChangeMask>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

constexpr ChangeMask& operator|=(ChangeMask& left, ChangeMask right) {
    return left = left | right;
}

/// Whether the mask holds any of the components.
constexpr bool Has(ChangeMask mask, ChangeMask components) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(components)) != 0;
}

struct CellCoord {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

    bool operator==(const CellCoord&) const = default;
};

/// A pose as it travels. The network library turns it into millimetres and millidegrees.
struct QuantizedTransform {
    CellCoord Cell;
    std::int16_t LocalX = 0;
    std::int16_t LocalY = 0;
    std::int16_t LocalZ = 0;
    std::uint16_t Yaw = 0;

    bool operator==(const QuantizedTransform&) const = default;
};

struct RelativeLifeState {
    RelativeLifeStateKind Kind = RelativeLifeStateKind::Alive;
    /// Until a downed entity recovers or a respawn completes; otherwise 0.
    std::uint32_t RemainingTicks = 0;

    bool operator==(const RelativeLifeState&) const = default;
};

struct QuantizedStatusEffect {
    std::uint64_t Definition = 0;
    std::uint8_t Stacks = 0;
    std::uint32_t ExpiresInTicks = 0;

    bool operator==(const QuantizedStatusEffect&) const = default;
};

/// The components that one operation sets. `HasHealth` without a `Health` says that the entity has none; likewise
/// for stamina.
struct DecodedComponents {
    std::optional<QuantizedTransform> Transform;
    std::optional<std::uint32_t> Health;
    bool HasHealth = false;
    std::optional<std::uint32_t> Stamina;
    bool HasStamina = false;
    std::optional<RelativeLifeState> LifeState;
    std::optional<std::vector<QuantizedStatusEffect>> Statuses;
    std::optional<ReplicatedKind> Kind;
    std::optional<AuthoritativeMovementMode> MovementMode;

    bool operator==(const DecodedComponents&) const = default;
};

/// `Leave` has no components, `Enter` has all of them, `Delta` at least one.
struct DecodedEntityOp {
    ReplicationOpKind OpKind = ReplicationOpKind::Leave;
    std::uint64_t EntityId = 0;
    ChangeMask Mask = ChangeMask::None;
    DecodedComponents Components;

    bool operator==(const DecodedEntityOp&) const = default;
};

struct DecodedReplicationFrame {
    std::uint64_t BatchId = 0;
    std::uint64_t ReplicationEpoch = 0;
    std::uint64_t Tick = 0;
    std::uint16_t FrameIndex = 0;
    std::uint16_t FrameCount = 0;
    std::vector<DecodedEntityOp> Operations;

    bool operator==(const DecodedReplicationFrame&) const = default;
};

/// The changes of one server tick, in the order of their frames.
struct DecodedReplicationBatch {
    std::uint64_t BatchId = 0;
    std::uint64_t Tick = 0;
    std::vector<DecodedEntityOp> Operations;

    bool operator==(const DecodedReplicationBatch&) const = default;
};

}  // namespace quarne::protocol
