#pragma once

#include "protocol/replication_frame.hpp"

#include <glm/vec3.hpp>

#include <unordered_map>

namespace quarne::ports {

/// One replicated entity. A component's value means something only while its `Has` flag is set.
struct ReplicatedEntityState {
    std::uint64_t EntityId = 0;
    std::uint64_t LastTick = 0;
    protocol::ReplicatedKind Kind = protocol::ReplicatedKind::Player;
    bool HasKind = false;
    protocol::AuthoritativeMovementMode MovementMode = protocol::AuthoritativeMovementMode::Grounded;
    bool HasMovementMode = false;
    /// In metres, at the feet.
    glm::vec3 Position{0};
    float YawDegrees = 0;
    bool HasTransform = false;
    /// Health and stamina may be carried without a value.
    std::optional<std::uint32_t> Health;
    bool HasHealthComponent = false;
    std::optional<std::uint32_t> Stamina;
    bool HasStaminaComponent = false;
    protocol::RelativeLifeState LifeState;
    bool HasLifeState = false;
    std::vector<protocol::QuantizedStatusEffect> Statuses;
    bool HasStatuses = false;

    bool operator==(const ReplicatedEntityState&) const = default;
};

/// The entities by their id. It is a live view: don't hold on to an entry past the frame.
using ReplicatedEntities = std::unordered_map<std::uint64_t, ReplicatedEntityState>;

/// Where to draw an entity now.
struct ReplicationRenderTransform {
    std::uint64_t EntityId = 0;
    std::uint64_t SampleTick = 0;
    std::int64_t WorldXMillimeters = 0;
    std::int64_t WorldYMillimeters = 0;
    std::int64_t WorldZMillimeters = 0;
    std::uint32_t YawMillidegrees = 0;
    bool IsInterpolated = false;
    bool IsExtrapolated = false;
    bool IsExtrapolationClamped = false;

    bool operator==(const ReplicationRenderTransform&) const = default;
};

/// How the render transform of an entity came about.
struct ReplicationInterpolationState {
    std::uint64_t EntityId = 0;
    std::uint32_t DelayMillis = 0;
    std::uint32_t SnapshotIntervalMillis = 0;
    std::uint32_t JitterMillis = 0;
    std::uint32_t SrttMillis = 0;
    bool IsReady = false;
    std::uint32_t ExtrapolationMillis = 0;
    std::uint32_t MaxExtrapolationMillis = 0;

    bool operator==(const ReplicationInterpolationState&) const = default;
};

}  // namespace quarne::ports
