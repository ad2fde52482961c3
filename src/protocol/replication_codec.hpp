#pragma once

#include "base/bytes.hpp"
#include "protocol/replication_frame.hpp"
#include "protocol/wire_protocol_exception.hpp"

/// ZRPL frames, the payload of `MessageKind::ReplicationFrame`. Every failure is a `WireProtocolException`.
namespace quarne::protocol::ReplicationCodec {

inline constexpr ChangeMask AllMask = ChangeMask::AllCurrent;
/// Stands on the wire for a health or stamina that the entity does not have.
inline constexpr std::uint32_t NoValue = 0xFFFFFFFF;

/// Takes a whole datagram, because the batch id is the request id of its header.
DecodedReplicationFrame Decode(base::ByteSpan datagram);

/// The payload of one frame; send it with the batch id as its request id. Each operation's mask says which of its
/// components are written, and one that is named but absent is written with its default.
base::Bytes EncodePayload(const DecodedReplicationFrame& frame);

/// Spreads a batch over as few payloads as fit a datagram each. A batch without operations takes one.
std::vector<base::Bytes> EncodeBatch(std::uint64_t replicationEpoch, std::uint64_t tick,
                                     std::span<const DecodedEntityOp> operations);

}  // namespace quarne::protocol::ReplicationCodec
