/*
 * Checks the payload codec against the whole catalogue of records and then against chosen bytes.
 * Generic tests visit each record type, fill it through its own description and send it through
 * encoder and decoder. The others fix byte order, error messages, value ranges, bounds and the
 * treatment of malformed text. The helpers turn a thrown protocol error into its message, and into
 * "(no error)" if nothing is thrown.
 */
#include "protocol/payload_codec.hpp"

#include "base/format.hpp"
#include "protocol/hex.hpp"
#include "protocol/records.hpp"
#include "support/error_of.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quarne::protocol {
namespace {

using tests::Hex;

/// A third user of a record's description: it gives each field a value of its own.
struct Filler {
    // The eight bytes differ, so a number that is cut short or has its bytes reversed does not
    // compare equal. The high bits are set as well: the first 32-bit number ends up as 0x85868789,
    // which is negative in a signed field.
    std::uint64_t Next = 0x8182838485868788;

    void Number(auto& value, std::string_view) { value = static_cast<std::decay_t<decltype(value)>>(++Next); }
    // Takes the last listed value, which also tests the upper end of the range that the decoder
    // accepts.
    void Choice(auto& value, std::string_view) { value = base::EnumValues<std::decay_t<decltype(value)>>().back(); }
    void Flag(bool& value, std::string_view) { value = true; }
    void Id(base::Uuid& value, std::string_view) { value.Octets.fill(static_cast<std::uint8_t>(++Next)); }
    // Cyrillic letters take two bytes each in UTF-8, so a length counted in letters would break
    // the round trip.
    void Text(std::string& value, std::size_t, std::string_view field) { value = base::Format("Поле {0}", field); }
    void Record(auto& record) { record.Describe(record, *this); }
    // Two entries instead of one, so that an entry read with the wrong size spoils the next.
    void List(auto& records, ListBound, std::string_view) {
        records.resize(2);
        for (auto& record : records)
            Record(record);
    }
};

// Default-constructs the tuple of record types and hands each record to the visitor by its static
// type, so a type added to PayloadRecords is covered without further work.
void ForEachRecord(auto visit) {
    std::apply([&](auto... records) { (visit(records), ...); }, PayloadRecords{});
}

template <class Record>
std::string DecodeError(base::ByteSpan payload) {
    return tests::ErrorOf<WireProtocolException>([&] { PayloadCodec::Decode<Record>(payload); });
}

// Encoding has bounds of its own, so it can fail before anything is sent.
std::string EncodeError(const auto& record) {
    return tests::ErrorOf<WireProtocolException>([&] { PayloadCodec::Encode(record); });
}

/// Decodes a default record after changing the byte at `offset`.
template <class Record>
std::string ErrorWithByte(std::size_t offset, std::uint8_t byte, const Record& record = {}) {
    // The offset counts from the start of the payload and must lie within the encoded record.
    auto payload = PayloadCodec::Encode(record);
    payload.at(offset) = byte;
    return DecodeError<Record>(payload);
}

TEST(Catalogue, EveryRecordSurvivesTheWireAndIsConsumedExactly) {
    ForEachRecord([]<class Record>(Record record) {
        SCOPED_TRACE(base::EnumName(Record::Kind));
        Filler().Record(record);
        auto payload = PayloadCodec::Encode(record);
        EXPECT_TRUE(PayloadCodec::Decode<Record>(payload) == record);

        // One byte too few and one too many must both fail, so a record accounts for exactly its
        // own bytes.
        EXPECT_TRUE(DecodeError<Record>(std::span(payload).first(payload.size() - 1)).starts_with("Payload ended"));
        payload.push_back(0);
        EXPECT_EQ(DecodeError<Record>(payload), "Payload contains trailing bytes.");
    });
}

TEST(Catalogue, EveryKindHasItsPayloadOfTheAgreedSize) {
    // Sizes of default records, in which texts and lists are empty and add just their length
    // prefixes. Kind 1, for example, takes 4 bytes. Comparing whole maps also catches a kind that
    // is missing or new.
    const std::map<int, std::size_t> fixedBytesByKind = {
        {1, 4},    {2, 64},   {4, 4},     {5, 16},   {6, 18},   {7, 18},   {8, 16},   {9, 22},   {10, 8},   {11, 4},
        {12, 24},  {100, 10}, {101, 116}, {103, 24}, {104, 54}, {106, 24}, {107, 16}, {109, 16}, {110, 24}, {111, 40},
        {112, 32}, {114, 68}, {115, 16},  {118, 41}, {119, 48}, {120, 16}, {121, 8},  {122, 51}, {123, 35}, {125, 40},
        {126, 16}, {128, 40}, {129, 35},  {131, 42}, {132, 31}, {134, 53}, {135, 31}, {137, 56}, {138, 48}, {140, 40},
        {141, 32}, {143, 53}, {144, 53},  {146, 26}, {147, 30}, {148, 37}, {149, 40}, {150, 24}, {152, 38}, {153, 30},
        {155, 26}, {156, 2},  {158, 63},  {900, 8},  {901, 10}};
    std::map<int, std::size_t> encoded;
    ForEachRecord([&](auto record) { encoded[static_cast<int>(record.Kind)] = PayloadCodec::Encode(record).size(); });
    EXPECT_EQ(encoded, fixedBytesByKind);

    const auto kinds = base::EnumValues<MessageKind>();
    // The table above has 55 entries but the enum has 74 kinds, so the total and the number of
    // refusals are fixed separately.
    EXPECT_EQ(kinds.size(), 74U);
    EXPECT_EQ(std::ranges::count_if(kinds, IsRefusal), 17);
}

TEST(Payload, IsBigEndianWithIdentifiersInTheirTextOrder) {
    const auto session = base::Uuid::TryParse("00112233-4455-6677-8899-aabbccddeeff").value();
    // Negative numbers are in two's complement: -1 fills four bytes with FF, and -3143 in two
    // bytes is 65536 - 3143 = 62393, or F3B9.
    EXPECT_EQ(PayloadCodec::Encode(DeveloperTeleportRequest{session, 7, -1, 258, 0, -3143}),
              Hex("00112233445566778899AABBCCDDEEFF 0000000000000007 FFFFFFFF 00000102 00000000 F3B9"));
    // The prefix counts bytes and not letters: the single letter takes two bytes, and the empty
    // text is a prefix of 0000.
    EXPECT_EQ(PayloadCodec::Encode(AuthLoginRequest{"я", ""}), Hex("0002 D18F 0000"));
}

TEST(Payload, NamesTheFieldThatDidNotFit) {
    EXPECT_EQ(DecodeError<ZoneAccepted>(base::Bytes(40)), "Payload ended while decoding AccountId.");
    // The prefix announces 10 bytes but 4 follow.
    EXPECT_EQ(DecodeError<AuthLoginRequest>(Hex("000A 61616161")), "Payload ended while decoding AccountName.");
    // The count of the first list reads as 0, so decoding gets as far as the next count and ends
    // inside it.
    EXPECT_EQ(DecodeError<CharacterListResult>(base::Bytes(7)), "Payload ended while decoding Recoverable.count.");
    EXPECT_EQ(DecodeError<Rejected>({}), "Payload ended while decoding Code.");
}

TEST(Payload, RefusesValuesOutsideTheirRange) {
    EXPECT_EQ(DecodeError<Rejected>(Hex("00")), "Invalid RejectCode 0.");
    // 0x21 is one past the last valid code, which the next line accepts as 0x20.
    EXPECT_EQ(DecodeError<Rejected>(Hex("21")), "Invalid RejectCode 33.");
    EXPECT_EQ(PayloadCodec::Decode<Rejected>(Hex("20")).Code, RejectCode::InventoryItemUnavailable);
    EXPECT_EQ(ErrorWithByte<MovementInputRequest>(44, 3), "Invalid MovementModeRequest 3.");
    EXPECT_EQ(ErrorWithByte<MovementInputRequest>(45, 2), "Invalid boolean 2 for JumpRequested.");
    EXPECT_EQ(ErrorWithByte<OwnerMovementCommitted>(13, 6), "Invalid MovementDiscontinuityReason 6.");
    // The item kind belongs to an entry, so the page needs one for that byte to exist.
    EXPECT_EQ(ErrorWithByte(69, 7, InventoryPage{.Items = {{}}}), "Invalid InventoryItemKind 7.");
}

TEST(Payload, BoundsTextsInBytesAndListsInEntriesBothWays) {
    std::string name;
    // Each letter takes two bytes, so 64 of them reach the bound of 128 bytes exactly, and one
    // more ASCII letter exceeds it.
    for (int letter = 0; letter < 64; ++letter)
        name += "ж";
    EXPECT_EQ(EncodeError(AuthLoginRequest{name, ""}), "(no error)");
    EXPECT_EQ(EncodeError(AuthLoginRequest{name + "a", ""}), "AccountName exceeds protocol bound.");
    // 0x81 is 129. No text follows, so the bound must be checked before the missing bytes are
    // noticed.
    EXPECT_EQ(DecodeError<AuthLoginRequest>(Hex("0081")), "AccountName exceeds protocol bound.");

    EXPECT_EQ(PayloadCodec::Encode(InventoryPage{.Items = std::vector<InventoryItemEntry>(24)}).size(), 990U);
    EXPECT_EQ(EncodeError(InventoryPage{.Items = std::vector<InventoryItemEntry>(25)}),
              "Items exceeds inventory_page_entries bound.");
    // Sets the low byte of the count to 13 in an empty list; the count alone has to be refused,
    // before any entry is read.
    EXPECT_EQ(ErrorWithByte<CharacterListResult>(5, 13), "Characters exceeds character_list_entries bound.");
}

TEST(Payload, ReplacesIllFormedText) {
    // FF cannot occur in UTF-8. It is replaced by U+FFFD and its neighbours are kept, so malformed
    // text does not cost the whole message.
    EXPECT_EQ(PayloadCodec::Decode<DeveloperConsoleCommandAccepted>(Hex("0003 61FF62")).Output, "a\uFFFDb");
}

}  // namespace
}  // namespace quarne::protocol
