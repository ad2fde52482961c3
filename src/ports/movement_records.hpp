#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace quarne::ports {

/// Only the first two are caused by messages of this protocol version.
enum class AuthoritativeRelocationKind : std::int32_t {
    Activation,
    DeveloperTeleport,
    Portal,
    Respawn,
    FastTravel,
    Scripted,
    ZoneTransfer,
    Recovery,
};

/// A pose that the server imposes on the local character.
struct AuthoritativeRelocation {
    std::uint64_t EntityId = 0;
    std::uint64_t ZoneTick = 0;
    /// In metres, at the feet.
    glm::vec3 Position{0};
    /// From 0 to below 360.
    float YawDegrees = 0;
    AuthoritativeRelocationKind Kind = AuthoritativeRelocationKind::Activation;

    bool operator==(const AuthoritativeRelocation&) const = default;
};

enum class CorrectionMode : std::uint32_t { None, Soft, Hard };

/// What the comparison of the presented pose with the server's movement came to.
struct MovementReconciliation {
    /// In metres, at the feet.
    glm::vec3 CorrectedPosition{0};
    float CorrectedYawDegrees = 0;
    CorrectionMode Mode = CorrectionMode::None;
    /// In metres a second.
    float AuthoritativeVerticalVelocity = 0;
    bool AuthoritativeGrounded = false;
    bool AuthoritativeJumpLatched = false;

    bool operator==(const MovementReconciliation&) const = default;
};

}  // namespace quarne::ports
