/*
 * Carries movement commands to the server and its answers back. A command is known by its
 * Sequence, which MovementAccepted and OwnerMovementCommitted repeat along with the character id,
 * so that an answer can be matched to its command. Angles, positions, speeds and axes are scaled
 * integers instead of floating point, with the unit in the field name except for the axes. As
 * Describe fixes the order on the wire, a reordering there changes the format even if the members
 * stay where they are.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

/// The newest command and, in the `Redundant` fields, an earlier one that makes up for a lost datagram.
/// An axis is its value times 127.
struct MovementInputRequest {
    static constexpr auto Kind = MessageKind::MovementInput;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t ClientTick = 0;
    std::uint64_t Sequence = 0;
    // Full forward is 127 and full backward is -127; half speed, 0.5 * 127 = 63.5, has to be
    // rounded. The type can also hold -128, which lies just beyond -1.0.
    std::int8_t Forward = 0;
    std::int8_t Strafe = 0;
    // Half a turn is about 3142 and a whole one about 6283, so 16 bits hold an angle of up to
    // 32.767 radians either way.
    std::int16_t YawMilliradians = 0;
    MovementModeRequest RequestedMode = MovementModeRequest::Idle;
    bool JumpRequested = false;
    // The earlier command has the same seven parts as the newest one, but here the sequence comes
    // before the tick. Both are 64-bit numbers, so mixing them up would compile without a warning.
    std::uint64_t RedundantSequence = 0;
    std::uint64_t RedundantClientTick = 0;
    std::int8_t RedundantForward = 0;
    std::int8_t RedundantStrafe = 0;
    std::int16_t RedundantYawMilliradians = 0;
    MovementModeRequest RedundantRequestedMode = MovementModeRequest::Idle;
    bool RedundantJumpRequested = false;

    // The whole newest command goes first, then the whole redundant one. Both are written every
    // time, with no flag to say whether the second is filled in.
    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.ClientTick, "ClientTick");
        wire.Number(self.Sequence, "Sequence");
        wire.Number(self.Forward, "Forward");
        wire.Number(self.Strafe, "Strafe");
        wire.Number(self.YawMilliradians, "YawMilliradians");
        wire.Choice(self.RequestedMode, "RequestedMode");
        wire.Flag(self.JumpRequested, "JumpRequested");
        wire.Number(self.RedundantSequence, "RedundantSequence");
        wire.Number(self.RedundantClientTick, "RedundantClientTick");
        wire.Number(self.RedundantForward, "RedundantForward");
        wire.Number(self.RedundantStrafe, "RedundantStrafe");
        wire.Number(self.RedundantYawMilliradians, "RedundantYawMilliradians");
        wire.Choice(self.RedundantRequestedMode, "RedundantRequestedMode");
        wire.Flag(self.RedundantJumpRequested, "RedundantJumpRequested");
    }
    bool operator==(const MovementInputRequest&) const = default;
};

// Names the command but says nothing about its outcome; the resulting position and velocity are in
// OwnerMovementCommitted.
struct MovementAccepted {
    static constexpr auto Kind = MessageKind::MovementAccepted;
    std::uint64_t CharacterId = 0;
    std::uint64_t Sequence = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.Sequence, "Sequence");
    }
    bool operator==(const MovementAccepted&) const = default;
};

/// Where the server's kernel left the player's own character after the command `Sequence`.
struct OwnerMovementCommitted {
    static constexpr auto Kind = MessageKind::OwnerMovementCommitted;
    std::uint64_t CharacterId = 0;
    std::uint8_t StateVersion = 0;
    std::uint32_t MovementEpoch = 0;
    MovementDiscontinuityReason DiscontinuityReason = MovementDiscontinuityReason::None;
    std::uint64_t Sequence = 0;
    std::uint64_t AuthoritativeTick = 0;
    // 1.5 metres is 1500. A signed 32-bit number of millimetres reaches about 2147 kilometres to
    // either side of the origin.
    std::int32_t WorldXMillimeters = 0;
    std::int32_t WorldYMillimeters = 0;
    std::int32_t WorldZMillimeters = 0;
    std::int32_t VelocityXMillimetersPerSecond = 0;
    std::int32_t VelocityYMillimetersPerSecond = 0;
    std::int32_t VelocityZMillimetersPerSecond = 0;
    AuthoritativeMovementMode MovementMode = AuthoritativeMovementMode::Grounded;
    // Sent separately from MovementMode and not derived from it. The defaults differ: an untouched
    // record has the mode Grounded but this flag false, so a sender has to set both.
    bool Grounded = false;
    // The height of the ground, which makes Y the vertical axis. It is separate from
    // WorldYMillimeters, so a character in the air can have both.
    std::int32_t GroundYMillimeters = 0;
    bool JumpLatched = false;
    std::int16_t YawMilliradians = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.StateVersion, "StateVersion");
        wire.Number(self.MovementEpoch, "MovementEpoch");
        wire.Choice(self.DiscontinuityReason, "DiscontinuityReason");
        wire.Number(self.Sequence, "Sequence");
        wire.Number(self.AuthoritativeTick, "AuthoritativeTick");
        wire.Number(self.WorldXMillimeters, "WorldXMillimeters");
        wire.Number(self.WorldYMillimeters, "WorldYMillimeters");
        wire.Number(self.WorldZMillimeters, "WorldZMillimeters");
        wire.Number(self.VelocityXMillimetersPerSecond, "VelocityXMillimetersPerSecond");
        wire.Number(self.VelocityYMillimetersPerSecond, "VelocityYMillimetersPerSecond");
        wire.Number(self.VelocityZMillimetersPerSecond, "VelocityZMillimetersPerSecond");
        wire.Choice(self.MovementMode, "MovementMode");
        wire.Flag(self.Grounded, "Grounded");
        wire.Number(self.GroundYMillimeters, "GroundYMillimeters");
        wire.Flag(self.JumpLatched, "JumpLatched");
        wire.Number(self.YawMilliradians, "YawMilliradians");
    }
    bool operator==(const OwnerMovementCommitted&) const = default;
};

}  // namespace quarne::protocol
