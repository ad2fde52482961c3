// A run of frames, each behind a batch id and a length, through the decoder and the assembler. The header and the
// frame's opening are supplied, so that the search is spent on counts, cells and records.

#include "protocol/datagram_codec.hpp"
#include "protocol/replication_batch_assembler.hpp"
#include "protocol/replication_codec.hpp"
#include "protocol/wire_writer.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace quarne;
using namespace quarne::protocol;

base::Bytes Framed(std::uint8_t batchId, base::ByteSpan fromFrameIndexOn) {
    WireWriter payload;
    payload.Append(base::AsBytes(ReplicationMagic));
    payload.Number(ReplicationWireVersion);
    payload.Number<std::uint64_t>(1, "epoch");
    payload.Number<std::uint64_t>(batchId / 2, "tick");
    payload.Append(fromFrameIndexOn);
    return DatagramCodec::Encode(MessageKind::ReplicationFrame, batchId, payload.ToArray());
}

void Offer(ReplicationBatchAssembler& assembler, const base::Bytes& datagram, double now) try {
    const auto frame = ReplicationCodec::Decode(datagram);
    const auto again =
        DatagramCodec::Encode(MessageKind::ReplicationFrame, frame.BatchId, ReplicationCodec::EncodePayload(frame));
    if (ReplicationCodec::Decode(again) != frame)
        std::abort();
    assembler.TryAdd(frame, datagram.size(), 0, now);
} catch (const WireProtocolException&) {
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplicationBatchAssembler assembler;
    double now = 0;
    for (base::ByteSpan rest(data, size); rest.size() >= 2; now += 0.5) {
        const auto length = std::min<std::size_t>(rest[1], rest.size() - 2);
        Offer(assembler, Framed(rest[0], rest.subspan(2, length)), now);
        rest = rest.subspan(2 + length);
        if (assembler.PendingBatchCount() > ReplicationBatchAssembler::MaxPendingBatches)
            std::abort();
    }
    return 0;
}
