/*
 * Turns a replication datagram into a DecodedReplicationFrame. Decode takes the batch id from the
 * datagram header, then reads the payload strictly front to back: magic and version, frame
 * numbers, a table of cells, and the entity records. A record's change mask says which components
 * follow, and as these carry no tags of their own, the read order here has to match the writer's.
 * Counts and indices are checked before use, and a violation ends the decoding with an exception.
 */
#include "protocol/replication_codec.hpp"

#include "base/format.hpp"
#include "protocol/datagram_codec.hpp"
#include "protocol/wire_reader.hpp"

namespace quarne::protocol::ReplicationCodec {
namespace {

using CellTable = std::span<const CellCoord>;

// Has to run first, since the meaning of the bytes that follow depends on the version.
void ReadMagicAndVersion(WireReader& reader) {
    for (const char letter : ReplicationMagic) {
        if (reader.Read<char>("replication.magic") != letter)
            throw WireProtocolException("Invalid ZRPL magic.");
    }
    const auto version = reader.Read<std::uint8_t>("replication.version");
    if (version != ReplicationWireVersion)
        throw WireProtocolException(base::Format("Unsupported replication wire version {0}.", version));
}

// The count comes from a single byte, so at most 255 cells are allocated, however short the
// payload is.
std::vector<CellCoord> ReadCellTable(WireReader& reader, std::size_t count) {
    std::vector<CellCoord> cells(count);
    for (auto& cell : cells) {
        reader.Number(cell.X, "cell.x");
        reader.Number(cell.Y, "cell.y");
        reader.Number(cell.Z, "cell.z");
    }
    return cells;
}

// The cell has two forms on the wire. Without a table the three coordinates stand in the record;
// with one, a single byte picks a shared cell, which saves space when many entities are close
// together.
QuantizedTransform ReadTransform(WireReader& reader, CellTable cells) {
    QuantizedTransform transform;
    if (cells.empty()) {
        reader.Number(transform.Cell.X, "transform.cell.x");
        reader.Number(transform.Cell.Y, "transform.cell.y");
        reader.Number(transform.Cell.Z, "transform.cell.z");
    } else {
        const auto index = reader.Read<std::uint8_t>("transform.cell_index");
        // With a table of three cells, the indices 0 to 2 are valid and 3 is refused.
        if (index >= cells.size())
            RaiseInvalid("cell index", index);
        transform.Cell = cells[index];
    }
    reader.Number(transform.LocalX, "transform.x");
    reader.Number(transform.LocalY, "transform.y");
    reader.Number(transform.LocalZ, "transform.z");
    reader.Number(transform.Yaw, "transform.yaw");
    return transform;
}

std::optional<std::uint32_t> ReadPoints(WireReader& reader, std::string_view field) {
    const auto points = reader.Read<std::uint32_t>(field);
    // Zero is a real value, an entity with no points left; only NoValue means that the entity has
    // no such points.
    return points == NoValue ? std::nullopt : std::optional(points);
}

RelativeLifeState ReadLifeState(WireReader& reader) {
    RelativeLifeState life{.Kind = reader.ReadEnum<RelativeLifeStateKind>("life_state", "life state")};
    // Only these two states are followed by a tick count. For another state no bytes are read, and
    // RemainingTicks keeps its default.
    if (life.Kind == RelativeLifeStateKind::Downed)
        reader.Number(life.RemainingTicks, "recover_in_ticks");
    else if (life.Kind == RelativeLifeStateKind::Respawning)
        reader.Number(life.RemainingTicks, "complete_in_ticks");
    return life;
}

std::vector<QuantizedStatusEffect> ReadStatuses(WireReader& reader, std::uint64_t entity) {
    const auto count = reader.Read<std::uint8_t>("status_count");
    // Checked before the vector is allocated. The entity id serves only the error message.
    if (count > MaxReplicatedStatusEffects)
        throw WireProtocolException(base::Format("Status count {0} exceeds bound for entity {1}.", count, entity));
    std::vector<QuantizedStatusEffect> statuses(count);
    for (auto& status : statuses) {
        reader.Number(status.Definition, "status.definition");
        reader.Number(status.Stacks, "status.stacks");
        reader.Number(status.ExpiresInTicks, "status.expires_in_ticks");
    }
    return statuses;
}

// Components come in the order of these tests, which is not to be changed on its own: reading one
// too early would take its bytes from another.
void DecodeComponents(WireReader& reader, CellTable cells, std::uint64_t entity, ChangeMask mask,
                      DecodedComponents& components) {
    if (Has(mask, ChangeMask::Transform))
        components.Transform = ReadTransform(reader, cells);
    // The flag keeps two cases apart that both leave Health empty: the frame did not mention
    // health, or it said that the entity has none.
    components.HasHealth = Has(mask, ChangeMask::Health);
    if (components.HasHealth)
        components.Health = ReadPoints(reader, "health");
    components.HasStamina = Has(mask, ChangeMask::Stamina);
    if (components.HasStamina)
        components.Stamina = ReadPoints(reader, "stamina");
    if (Has(mask, ChangeMask::LifeState))
        components.LifeState = ReadLifeState(reader);
    if (Has(mask, ChangeMask::Statuses))
        components.Statuses = ReadStatuses(reader, entity);
    if (Has(mask, ChangeMask::Kind))
        components.Kind = reader.ReadEnum<ReplicatedKind>("kind", "replicated kind");
    if (Has(mask, ChangeMask::MovementMode))
        components.MovementMode = reader.ReadEnum<AuthoritativeMovementMode>("movement_mode", "movement mode");
}

bool MaskFitsKind(ReplicationOpKind kind, ChangeMask mask) {
    switch (kind) {
    case ReplicationOpKind::Leave: return mask == ChangeMask::None;
    // A newcomer must come with its full state, because the receiver has nothing yet to which a
    // partial change could apply.
    case ReplicationOpKind::Enter: return mask == AllMask;
    case ReplicationOpKind::Delta: return mask != ChangeMask::None;
    }
    // Reached when the kind byte matches no enumerator, as ReadOperation casts it unchecked. This
    // is where such a kind is turned down.
    return false;
}

void ReadOperation(WireReader& reader, CellTable cells, DecodedEntityOp& operation) {
    operation.OpKind = static_cast<ReplicationOpKind>(reader.Read<std::uint8_t>("record.kind"));
    reader.Number(operation.EntityId, "record.entity");
    const auto maskBits = reader.Read<std::uint32_t>("record.mask");
    operation.Mask = static_cast<ChangeMask>(maskBits);
    // Compared as numbers, before the mask is used to decide what to read.
    if (operation.Mask > AllMask)
        throw WireProtocolException(base::Format("Unknown change-mask bits 0x{0:X8}.", maskBits));
    if (!MaskFitsKind(operation.OpKind, operation.Mask))
        throw WireProtocolException("Invalid replication record kind/mask combination.");
    // For a Leave the mask is empty, so nothing more is read and the record ends here.
    DecodeComponents(reader, cells, operation.EntityId, operation.Mask, operation.Components);
}

}  // namespace

DecodedReplicationFrame Decode(base::ByteSpan datagram) {
    const auto [header, payload] = DatagramCodec::DecodeHeader(datagram);
    if (header.Kind != MessageKind::ReplicationFrame)
        throw WireProtocolException("Datagram is not a replication frame.");

    WireReader reader(payload);
    ReadMagicAndVersion(reader);
    DecodedReplicationFrame frame{.BatchId = header.RequestId};
    reader.Number(frame.ReplicationEpoch, "replication.epoch");
    reader.Number(frame.Tick, "replication.tick");
    reader.Number(frame.FrameIndex, "replication.frame_index");
    reader.Number(frame.FrameCount, "replication.frame_count");
    const auto recordCount = reader.Read<std::uint16_t>("replication.record_count");
    const auto cellCount = reader.Read<std::uint8_t>("replication.cell_count");
    // Also refuses a frame count of 0, since an index of 0 is not below it.
    if (frame.FrameIndex >= frame.FrameCount)
        throw WireProtocolException("Invalid replication frame index/count.");

    // The table stands before the records because they refer to it by index. It has to outlive the
    // loop below, which sees it only through a span.
    const auto cells = ReadCellTable(reader, cellCount);
    // Checked before allocating, so that a hostile count costs no more memory than the payload could fill.
    if (reader.Remaining() / EntityRecordHeaderBytes < recordCount)
        throw WireProtocolException("Replication record count exceeds remaining payload.");
    // Made one at a time: a resize would first clear the whole array, which costs as much as reading the records.
    frame.Operations.reserve(recordCount);
    // The reserved space covers the whole loop, so no operation is moved while the vector grows.
    for (std::size_t record = 0; record < recordCount; ++record)
        ReadOperation(reader, cells, frame.Operations.emplace_back());
    reader.Finish();
    return frame;
}

}  // namespace quarne::protocol::ReplicationCodec
