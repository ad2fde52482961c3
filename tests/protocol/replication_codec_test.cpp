/*
 * Holds the replication codec to its byte layout with payloads written out in hex, then sends a
 * large batch through encoding, splitting and reassembly. The string constants grow out of one
 * another, so a case spells out just the bytes that follow the shared prefix. DecodeHex turns such
 * text into a datagram and decodes it, and the error table checks the exact message. The batch
 * test takes the opposite path, from operations to payloads and back.
 */
#include "protocol/replication_codec.hpp"

#include "protocol/hex.hpp"
#include "protocol/replication_batch_assembler.hpp"
#include "protocol/sample_frames.hpp"
#include "support/error_of.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarne::protocol {
namespace {

/// The magic, the version, epoch 5 and tick 6.
const std::string Opening = "5A52504C 04 0000000000000005 0000000000000006";
/// Frame 0 of 1 with one record and no cell table.
const std::string OneRecord = Opening + "0000 0001 0001 00";
// Ends after the kind byte 02 and the entity id 0x2A, so a case must go on with the four bytes of
// the change mask.
const std::string DeltaOf42 = OneRecord + "02 000000000000002A";

// The batch id 9 goes into the datagram around the payload, which is why it appears in expected
// frames but not in the hex.
DecodedReplicationFrame DecodeHex(const std::string& payload) {
    return ReplicationCodec::Decode(tests::FrameDatagram(9, tests::Hex(payload)));
}

TEST(ReplicationFrame, ReadsEveryComponentInTheOrderOfItsBit) {
    // The mask 7F has seven bits set, and the components follow from the lowest bit up. FFFC is
    // the offset -4, 00000014 is 20 ticks, and 00000028 is the 40 in the status. Stamina's
    // FFFFFFFF leaves no value behind, just HasStamina.
    const auto frame = DecodeHex(OneRecord + "01 000000000000002A 0000007F"
                                             "FFFFFFFF 00000002 00000003 FFFC 0005 0006 8000"  // Cell inline.
                                             "00000000 FFFFFFFF 01 00000014"
                                             "01 0000000000000007 03 00000028 02 03");
    const DecodedComponents components{
        .Transform = QuantizedTransform{{-1, 2, 3}, -4, 5, 6, 0x8000},
        .Health = 0,
        .HasHealth = true,
        .HasStamina = true,
        .LifeState = RelativeLifeState{RelativeLifeStateKind::Downed, 20},
        .Statuses = std::vector<QuantizedStatusEffect>{{7, 3, 40}},
        .Kind = ReplicatedKind::Vehicle,
        .MovementMode = AuthoritativeMovementMode::Swimming,
    };
    const DecodedReplicationFrame expected{9, 5, 6,
                                           0, 1, {{ReplicationOpKind::Enter, 42, ChangeMask::AllCurrent, components}}};
    EXPECT_EQ(frame, expected);
    // The way back through the encoder is judged by the decoded frame, not by comparing its bytes
    // with the hex above.
    EXPECT_EQ(ReplicationCodec::Decode(tests::FrameDatagram(expected)), expected);
}

TEST(ReplicationFrame, SaysWhatIsWrongWithIt) {
    // Neighbouring cases pin the order of the checks. Frame 3 of 3 is out of range, yet without
    // the cell count the missing byte is reported first. Unknown mask bits are named before the
    // kind 00 is refused. Enter needs the full mask 7F, so 3F fails, and a delta needs at least
    // one bit. Life state 3 is accepted and then lacks its ticks, while 4 is refused at once.
    const std::pair<std::string, std::string> cases[] = {
        {"5A5250", "Payload ended while decoding replication.magic."},
        {"5A525058", "Invalid ZRPL magic."},
        {"5A52504C 05", "Unsupported replication wire version 5."},
        {Opening + "0003 0003 0000", "Payload ended while decoding replication.cell_count."},
        {Opening + "0003 0003 0000 00", "Invalid replication frame index/count."},
        {Opening + "0000 0000 0000 00", "Invalid replication frame index/count."},
        {Opening + "0000 0001 FFFF 00", "Replication record count exceeds remaining payload."},
        {Opening + "0000 0001 0000 00 00", "Payload contains trailing bytes."},
        {OneRecord + "00 000000000000002A 00000080", "Unknown change-mask bits 0x00000080."},
        {OneRecord + "00 000000000000002A 00000001", "Invalid replication record kind/mask combination."},
        {OneRecord + "01 000000000000002A 0000003F", "Invalid replication record kind/mask combination."},
        {OneRecord + "03 000000000000002A 00000005", "Invalid replication record kind/mask combination."},
        {DeltaOf42 + "00000000", "Invalid replication record kind/mask combination."},
        {Opening + "0000 0001 0001 01 000000000000000000000000 02 000000000000002A 00000001 01",
         "Invalid cell index 1."},
        {DeltaOf42 + "00000008 04", "Invalid life state 4."},
        {DeltaOf42 + "00000008 03", "Payload ended while decoding complete_in_ticks."},
        {DeltaOf42 + "00000010 09", "Status count 9 exceeds bound for entity 42."},
        {DeltaOf42 + "00000020 03", "Invalid replicated kind 3."},
        {DeltaOf42 + "00000040 04", "Invalid movement mode 4."},
    };
    for (const auto& [payload, error] : cases)
        EXPECT_EQ(tests::ErrorOf<WireProtocolException>([&] { DecodeHex(payload); }), error) << payload;

    EXPECT_EQ(tests::ErrorOf([] { ReplicationCodec::Decode(DatagramCodec::Encode(MessageKind::Pong, 1, {})); }),
              "Datagram is not a replication frame.");
}

TEST(ReplicationFrame, ALargeBatchIsSplitAndComesBackWholeInAnyOrder) {
    std::vector<DecodedEntityOp> operations;
    for (std::int16_t id = 1; id <= 600; ++id) {
        const QuantizedTransform pose{{id % 40, 0, -(id % 7)}, id};
        // Ids 1, 2 and 3 become a move, a leave and an enter, and so on, which gives 200 of each
        // and records of unequal length.
        operations.push_back(id % 3 == 0   ? tests::Enter(id, pose)
                             : id % 3 == 1 ? tests::MoveTo(id, pose)
                                           : tests::Leave(id));
    }
    auto payloads = ReplicationCodec::EncodeBatch(5, 6, operations);
    ASSERT_GT(payloads.size(), 2U);
    // The last frame now arrives first, so the assembler has to put the operations back in order
    // by frame index.
    std::ranges::reverse(payloads);

    ReplicationBatchAssembler assembler;
    std::optional<DecodedReplicationBatch> batch;
    for (const auto& payload : payloads) {
        // Checked before each payload goes in: a batch that came out early would fail here, and
        // the result of the last payload is compared after the loop.
        ASSERT_FALSE(batch);
        const auto datagram = tests::FrameDatagram(9, payload);
        batch = assembler.TryAdd(ReplicationCodec::Decode(datagram), datagram.size(), 0, 0);
    }
    EXPECT_EQ(batch, (DecodedReplicationBatch{9, 6, operations}));
    EXPECT_EQ(assembler.PendingOperationCount(), 0U);
}

}  // namespace
}  // namespace quarne::protocol
