/*
 * Translates between the session's movement types and the flat records that the library's movement
 * prediction takes. An entity is chosen first, a rebase or a commit then brings in the server's
 * state, and inputs are prepared and presented poses reconciled against the prediction. All
 * prediction state lives in the library; each method builds its record on the stack and passes its
 * address for that one call. Angles come in three units here, so a yaw must not be copied from one
 * record to another without converting it.
 */
#include "session/native/native_local_movement.hpp"

#include "session/native/native_library.hpp"

namespace quarne::session {

void NativeLocalMovement::SetLocalMovementEntity(std::uint64_t entityId) {
    handle.Call(ZELTO_NET(zelto_net_local_movement_set_entity), entityId);
}

void NativeLocalMovement::RebaseLocalMovement(std::uint64_t entityId, std::uint64_t authoritativeTick,
                                              const NativePose& pose) {
    // The yaw is reduced to 0 through 359999: 365000 becomes 5000, and a full turn of 360000
    // becomes 0.
    const NativeLocalMovementRebase rebase{
        .EntityId = entityId,
        .AuthoritativeTick = authoritativeTick,
        .WorldXMillimeters = pose.XMillimeters,
        .WorldYMillimeters = pose.YMillimeters,
        .WorldZMillimeters = pose.ZMillimeters,
        .YawMillidegrees = pose.YawMillidegrees % FullTurnMillidegrees,
    };
    handle.Call(ZELTO_NET(zelto_net_local_movement_rebase), &rebase);
}

void NativeLocalMovement::CommitLocalMovement(std::uint64_t entityId,
                                              const protocol::OwnerMovementCommitted& accepted) {
    // The server's message names no entity in the fields used here, so the caller supplies the id.
    // Unlike the rebase record, this one takes its yaw in milliradians, and it also carries
    // velocity, ground height and jump state. The enums are narrowed to one byte to fit the
    // record.
    const NativeLocalMovementCommit commit{
        .EntityId = entityId,
        .Sequence = accepted.Sequence,
        .AuthoritativeTick = accepted.AuthoritativeTick,
        .MovementEpoch = accepted.MovementEpoch,
        .StateVersion = accepted.StateVersion,
        .DiscontinuityReason = static_cast<std::uint8_t>(accepted.DiscontinuityReason),
        .WorldXMillimeters = accepted.WorldXMillimeters,
        .WorldYMillimeters = accepted.WorldYMillimeters,
        .WorldZMillimeters = accepted.WorldZMillimeters,
        .VelocityXMillimetersPerSecond = accepted.VelocityXMillimetersPerSecond,
        .VelocityYMillimetersPerSecond = accepted.VelocityYMillimetersPerSecond,
        .VelocityZMillimetersPerSecond = accepted.VelocityZMillimetersPerSecond,
        .Grounded = accepted.Grounded,
        .JumpLatched = accepted.JumpLatched,
        .MovementMode = static_cast<std::uint8_t>(accepted.MovementMode),
        .YawMilliradians = accepted.YawMilliradians,
        .GroundYMillimeters = accepted.GroundYMillimeters,
    };
    handle.Call(ZELTO_NET(zelto_net_local_movement_commit), &commit);
}

PreparedMovementInput NativeLocalMovement::PrepareLocalMovementInput(std::int8_t forward, std::int8_t strafe,
                                                                     float yawRadians,
                                                                     protocol::MovementModeRequest mode, bool jump) {
    NativePreparedMovementInput input{};
    // The caller gives only the controls. The tick and the sequence number come back from the
    // library, so the caller must use the returned ones and not count its own.
    handle.Call(ZELTO_NET(zelto_net_local_movement_prepare_input), forward, strafe, yawRadians,
                static_cast<std::uint8_t>(mode), static_cast<std::uint8_t>(jump), &input);
    // The result holds two inputs: the plain fields and a redundant set with its own sequence,
    // tick, axes, mode, jump and yaw. The bytes for the jumps become booleans, where any value but
    // 0 counts as true.
    return {
        .ClientTick = input.ClientTick,
        .Sequence = input.Sequence,
        .Forward = input.Forward,
        .Strafe = input.Strafe,
        .Mode = static_cast<protocol::MovementModeRequest>(input.RequestedMode),
        .JumpRequested = input.JumpRequested != 0,
        .YawMilliradians = input.YawMilliradians,
        .RedundantSequence = input.RedundantSequence,
        .RedundantClientTick = input.RedundantClientTick,
        .RedundantForward = input.RedundantForward,
        .RedundantStrafe = input.RedundantStrafe,
        .RedundantMode = static_cast<protocol::MovementModeRequest>(input.RedundantRequestedMode),
        .RedundantJumpRequested = input.RedundantJumpRequested != 0,
        .RedundantYawMilliradians = input.RedundantYawMilliradians,
    };
}

std::optional<LocalMovementCorrection> NativeLocalMovement::TryReconcileLocalMovement(std::uint64_t entityId,
                                                                                      const NativePose& presented,
                                                                                      std::uint32_t deltaMillis) {
    const NativeLocalMovementPresentation presentation{
        .EntityId = entityId,
        .WorldXMillimeters = presented.XMillimeters,
        .WorldYMillimeters = presented.YMillimeters,
        .WorldZMillimeters = presented.ZMillimeters,
        .YawMillidegrees = presented.YawMillidegrees,
        .DeltaMillis = deltaMillis,
    };
    // Handed to the library as it is, with no conversion afterwards, so the layout of this type
    // must stay the one that the library writes.
    LocalMovementCorrection correction{};
    if (!handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_local_movement_reconcile), &presentation, &correction))
        return std::nullopt;
    return correction;
}

}  // namespace quarne::session
