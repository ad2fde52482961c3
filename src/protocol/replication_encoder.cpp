/*
 * Packs entity operations into replication datagrams. Each operation becomes one record, and a
 * FrameBuilder gathers records beside a table of the distinct cells that their transforms refer to
 * by index. The header is composed last, since its counts are known only once the frame is filled.
 * EncodePayload packs one given frame and throws when it overflows, while EncodeBatch opens
 * further frames as needed and numbers them at the end.
 */
#include "protocol/replication_codec.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "protocol/wire_writer.hpp"

#include <algorithm>

namespace quarne::protocol::ReplicationCodec {
namespace {

constexpr std::size_t CellBytes = 3 * sizeof(std::int32_t);

// The ticks go out only for the two kinds that count down, so a reader must look at the kind
// first: Alive takes 1 byte, Downed takes 5.
void WriteLifeState(WireWriter& writer, RelativeLifeState life) {
    writer.Choice(life.Kind);
    if (life.Kind == RelativeLifeStateKind::Downed || life.Kind == RelativeLifeStateKind::Respawning)
        writer.Number(life.RemainingTicks);
}

void WriteStatuses(WireWriter& writer, std::span<const QuantizedStatusEffect> statuses, std::uint64_t entity) {
    // The count travels in one byte, so the bound is checked before the cast. An entry takes 8 + 1
    // + 4 = 13 bytes; two statuses make 27 with the count.
    if (statuses.size() > MaxReplicatedStatusEffects) {
        throw WireProtocolException(
            base::Format("Status count {0} exceeds bound for entity {1}.", statuses.size(), entity));
    }
    writer.Number(static_cast<std::uint8_t>(statuses.size()));
    for (const auto& status : statuses) {
        writer.Number(status.Definition);
        writer.Number(status.Stacks);
        writer.Number(status.ExpiresInTicks);
    }
}

// The mask alone decides which fields follow, in ascending order of its bits; nothing else marks
// where a field begins. A set bit without a value still writes its field, as a default or
// `NoValue`, so the layout stays what the mask announces.
base::Bytes EncodeRecord(const DecodedEntityOp& operation, std::uint8_t cellIndex) {
    const auto& components = operation.Components;
    WireWriter writer;
    writer.Choice(operation.OpKind);
    writer.Number(operation.EntityId);
    writer.Choice(operation.Mask);
    if (Has(operation.Mask, ChangeMask::Transform)) {
        const auto transform = components.Transform.value_or(QuantizedTransform{});
        writer.Number(cellIndex);
        writer.Number(transform.LocalX);
        writer.Number(transform.LocalY);
        writer.Number(transform.LocalZ);
        writer.Number(transform.Yaw);
    }
    if (Has(operation.Mask, ChangeMask::Health))
        writer.Number(components.Health.value_or(NoValue));
    if (Has(operation.Mask, ChangeMask::Stamina))
        writer.Number(components.Stamina.value_or(NoValue));
    if (Has(operation.Mask, ChangeMask::LifeState))
        WriteLifeState(writer, components.LifeState.value_or(RelativeLifeState{}));
    if (Has(operation.Mask, ChangeMask::Statuses))
        WriteStatuses(writer, components.Statuses.value_or(std::vector<QuantizedStatusEffect>()), operation.EntityId);
    if (Has(operation.Mask, ChangeMask::Kind))
        writer.Choice(components.Kind.value_or(ReplicatedKind::Player));
    if (Has(operation.Mask, ChangeMask::MovementMode))
        writer.Choice(components.MovementMode.value_or(AuthoritativeMovementMode::Grounded));
    return std::move(writer).ToArray();
}

/// Collects records while they fit one datagram. Cells always go into the table: a datagram is full long before the
/// table is.
class FrameBuilder {
public:
    bool TryAdd(const DecodedEntityOp& operation) {
        const auto cell = operation.Components.Transform.value_or(QuantizedTransform{}).Cell;
        const auto known = std::ranges::find(cells, cell);
        const bool addsCell = Has(operation.Mask, ChangeMask::Transform) && known == cells.end();
        // For an unknown cell `known` is the end, so the index equals the present table size,
        // which is the place push_back gives the cell below. With two cells in the table, a new
        // one gets index 2.
        const auto record = EncodeRecord(operation, static_cast<std::uint8_t>(known - cells.begin()));
        // The check comes before either container changes, so a refused operation leaves the frame
        // as it was and can be offered to another.
        if (Size() + record.size() + (addsCell ? CellBytes : 0) > MaxDatagramPayloadBytes)
            return false;

        if (addsCell)
            cells.push_back(cell);
        records.insert(records.end(), record.begin(), record.end());
        ++recordCount;
        return true;
    }

    base::Bytes Finish(std::uint64_t epoch, std::uint64_t tick, std::uint16_t index, std::uint16_t count) const {
        WireWriter writer(Size());
        writer.Append(base::AsBytes(ReplicationMagic));
        writer.Number(ReplicationWireVersion);
        writer.Number(epoch);
        writer.Number(tick);
        writer.Number(index);
        writer.Number(count);
        writer.Number(recordCount);
        writer.Number(static_cast<std::uint8_t>(cells.size()));
        for (const auto& cell : cells) {
            writer.Number(cell.X);
            writer.Number(cell.Y);
            writer.Number(cell.Z);
        }
        writer.Append(records);
        return std::move(writer).ToArray();
    }

private:
    std::size_t Size() const { return ReplicationHeaderBytes + cells.size() * CellBytes + records.size(); }

    std::vector<CellCoord> cells;
    base::Bytes records;
    std::uint16_t recordCount = 0;
};

}  // namespace

base::Bytes EncodePayload(const DecodedReplicationFrame& frame) {
    FrameBuilder builder;
    for (const auto& operation : frame.Operations) {
        if (!builder.TryAdd(operation))
            throw WireProtocolException("Datagram exceeds protocol budget.");
    }
    return builder.Finish(frame.ReplicationEpoch, frame.Tick, frame.FrameIndex, frame.FrameCount);
}

std::vector<base::Bytes> EncodeBatch(std::uint64_t replicationEpoch, std::uint64_t tick,
                                     std::span<const DecodedEntityOp> operations) {
    // Starting with one frame means that an empty batch still yields a datagram, with index 0,
    // count 1 and no records.
    std::vector<FrameBuilder> frames(1);
    // Only the last frame is tried, so operations keep their order across frames even if an
    // earlier frame still had room for a small one.
    for (const auto& operation : operations) {
        // The largest record is a fraction of a datagram, so an empty frame always takes it.
        if (!frames.back().TryAdd(operation))
            frames.emplace_back().TryAdd(operation);
    }

    const auto count = base::CheckedCast<std::uint16_t>(frames.size());
    std::vector<base::Bytes> payloads;
    for (std::uint16_t index = 0; index < count; ++index)
        payloads.push_back(frames[index].Finish(replicationEpoch, tick, index, count));
    return payloads;
}

}  // namespace quarne::protocol::ReplicationCodec
