/*
 * Builds replication operations and wraps payloads as datagrams for tests. The operations keep
 * mask and components in step, and the two datagram helpers end in the same encoder call, one of
 * them after encoding the frame's payload.
 */
#pragma once

#include "protocol/datagram_codec.hpp"
#include "protocol/replication_codec.hpp"

namespace quarne::tests {

/// A healthy player that enters at the pose.
inline protocol::DecodedEntityOp Enter(std::uint64_t entityId, protocol::QuantizedTransform pose = {}) {
    // An enter record has to carry the full mask, so each component is filled in, even the empty
    // status list.
    return {protocol::ReplicationOpKind::Enter,
            entityId,
            protocol::ChangeMask::AllCurrent,
            {.Transform = pose,
             .Health = 100,
             .HasHealth = true,
             .HasStamina = true,
             .LifeState = protocol::RelativeLifeState{},
             .Statuses = std::vector<protocol::QuantizedStatusEffect>(),
             .Kind = protocol::ReplicatedKind::Player,
             .MovementMode = protocol::AuthoritativeMovementMode::Grounded}};
}

inline protocol::DecodedEntityOp MoveTo(std::uint64_t entityId, protocol::QuantizedTransform pose) {
    return {protocol::ReplicationOpKind::Delta, entityId, protocol::ChangeMask::Transform, {.Transform = pose}};
}

inline protocol::DecodedEntityOp Leave(std::uint64_t entityId) {
    return {protocol::ReplicationOpKind::Leave, entityId};
}

inline base::Bytes FrameDatagram(std::uint64_t batchId, base::ByteSpan payload) {
    return protocol::DatagramCodec::Encode(protocol::MessageKind::ReplicationFrame, batchId, payload);
}

// The payload has no field for the batch id, so it is taken from the frame and passed on
// separately.
inline base::Bytes FrameDatagram(const protocol::DecodedReplicationFrame& frame) {
    return FrameDatagram(frame.BatchId, protocol::ReplicationCodec::EncodePayload(frame));
}

}  // namespace quarne::tests
