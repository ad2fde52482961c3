/*
 * Tests the network library from outside, through its C functions, with a plain UDP socket in the
 * role of the server. A test first calls Listen, then Request, which sends a datagram and learns
 * the library's address, then Answer, which replies to that address under the same request id.
 * Poll finally hands the reply to the caller. Receiving and polling are separate steps, and
 * several tests look at the state between them. The last test leaves the C interface and checks
 * the handle table directly.
 */
#include "native/api/handle_table.hpp"
#include "native/transport/message.hpp"
#include "native/transport/udp_socket.hpp"
#include "native/zelto_network.h"
#include "protocol/records.hpp"
#include "support/child_process.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

namespace quarne::native {
namespace {

using protocol::PayloadCodec::Encode;

/// The shared library through its C interface, against a bare socket.
class ClientApi : public testing::Test {
protected:
    ClientApi() { zelto_net_create(&handle); }
    ~ClientApi() override { zelto_net_destroy(handle); }

    // Binds to port 0, so the system picks a free one, and connects the library to it. The address
    // is what the socket binds to and the host is what the library has to resolve, so the two may
    // be spelled differently. A second call replaces the socket and connects the same handle
    // again. A failed ASSERT leaves just this helper, hence the ASSERT_NO_FATAL_FAILURE around the
    // calls.
    void Listen(const std::string& address, std::string_view host) {
        server.emplace(UdpSocket::BoundTo(SocketAddress::TryParse(address, 0).value()));
        ASSERT_EQ(zelto_net_connect(handle, host.data(), host.size(), server->LocalPort()), ZELTO_NET_OK);
    }

    /// Returns once the server has it.
    template <class Record>
    void Request(const Record& record) {
        // The id goes up before it is used, so the first request is 1, and Answer repeats the
        // latest one.
        const auto datagram = protocol::DatagramCodec::Encode(Record::Kind, ++requestId, Encode(record));
        ASSERT_EQ(zelto_net_send(handle, datagram.data(), datagram.size()), ZELTO_NET_OK);
        ASSERT_TRUE(tests::Eventually([&] {
            // Also fills in the sender's address, which Answer needs; a request therefore has to
            // come before the first answer.
            const auto received = server->TryReceive(&client);
            return received && protocol::DatagramCodec::DecodeHeader(*received).Header.RequestId == requestId;
        }));
    }

    /// Returns once the library has it.
    void Answer(MessageKind kind, const base::Bytes& payload) {
        // Taken before sending, as the library may count the datagram before the next line runs.
        // The counter moves without a poll, so on return the message is still waiting for one.
        const auto before = Stats().DatagramsReceived;
        server->SendTo(client, protocol::DatagramCodec::Encode(kind, requestId, payload));
        ASSERT_TRUE(tests::Eventually([&] { return Stats().DatagramsReceived > before; }));
    }

    // Gives back the status alone. A small capacity provokes ZELTO_NET_BUFFER_TOO_SMALL.
    std::int32_t Poll(std::size_t capacity = protocol::MaxDatagramBytes) {
        base::Bytes buffer(capacity);
        std::size_t length = 0;
        return zelto_net_poll(handle, buffer.data(), capacity, &length);
    }

    // Fits the C queries that fill one struct or number through a pointer; the type is deduced
    // from the function passed in.
    template <class T>
    T Read(std::int32_t (*query)(std::uint64_t, T*)) const {
        T value{};
        EXPECT_EQ(query(handle, &value), ZELTO_NET_OK);
        return value;
    }
    NativeStats Stats() const { return Read(zelto_net_get_stats); }
    std::uint32_t State() const { return Read(zelto_net_get_client_state); }

    std::uint64_t handle = 0;
    std::optional<UdpSocket> server;
    SocketAddress client;
    std::uint64_t requestId = 0;
};

TEST_F(ClientApi, MisuseIsAStatusWithAReason) {
    // Destroyed at once, to serve as a handle that was real but is no longer valid.
    std::uint64_t stale = 0;
    zelto_net_create(&stale);
    zelto_net_destroy(stale);
    NativeStats stats;
    NativePreparedMovementInput input;
    MovementKernelOutput output;
    const NativeMovementKernelInput tooLong{.DeltaMillis = 251};
    const NativeConfig noRoom{};
    const NativeMessageOptions ping{.Kind = 900};
    const NativeMessageOptions unknown{.Kind = 13};
    // One byte more than a payload may have.
    const base::Bytes large(protocol::MaxDatagramPayloadBytes + 1);

    EXPECT_EQ(zelto_net_destroy(stale), ZELTO_NET_INVALID_HANDLE);
    EXPECT_EQ(zelto_net_get_stats(stale, &stats), ZELTO_NET_INVALID_HANDLE);
    EXPECT_EQ(zelto_net_get_stats(handle, nullptr), ZELTO_NET_INVALID_ARGUMENT);
    EXPECT_EQ(zelto_net_create_with_config(&noRoom, &stale), ZELTO_NET_INVALID_ARGUMENT);
    EXPECT_EQ(zelto_net_connect(handle, nullptr, 4, 1), ZELTO_NET_INVALID_ARGUMENT);
    EXPECT_EQ(zelto_net_replication_apply_batch(handle, 1, nullptr, 1), ZELTO_NET_INVALID_ARGUMENT);
    EXPECT_EQ(zelto_net_local_movement_prepare_input(handle, 0, 0, NAN, 1, 0, &input), ZELTO_NET_INVALID_ARGUMENT);
    EXPECT_EQ(zelto_net_movement_kernel_step(&tooLong, &output), ZELTO_NET_INVALID_ARGUMENT);
    // The ping is refused here for want of a connection. After Listen the same kind gets as far as
    // the size check, so 900 is a known kind and the next status is about the payload.
    EXPECT_EQ(zelto_net_queue_message(handle, &ping, nullptr, 0), ZELTO_NET_INVALID_STATE);
    ASSERT_NO_FATAL_FAILURE(Listen("127.0.0.1", "127.0.0.1"));
    EXPECT_EQ(zelto_net_queue_message(handle, &ping, large.data(), large.size()), ZELTO_NET_PROTOCOL);
    // Must stay the last failing call before the reason is read, as the text checked below belongs
    // to it.
    EXPECT_EQ(zelto_net_queue_message(handle, &unknown, nullptr, 0), ZELTO_NET_INVALID_ARGUMENT);

    std::size_t length = 0;
    // The first call has no room and yields the length, the second fills a string of that size.
    // The length counts no terminator: it is 24 for this text, or the comparison would fail.
    EXPECT_EQ(zelto_net_last_error(handle, nullptr, 0, &length), ZELTO_NET_BUFFER_TOO_SMALL);
    std::string reason(length, ' ');
    EXPECT_EQ(zelto_net_last_error(handle, reason.data(), length, &length), ZELTO_NET_OK);
    EXPECT_EQ(reason, "Unknown message kind 13.");
}

TEST_F(ClientApi, TheStateMovesWhenTheCallerPollsAndNotForWhatItCannotRead) {
    EXPECT_EQ(State(), ZELTO_NET_STATE_CREATED);
    ASSERT_NO_FATAL_FAILURE(Listen("127.0.0.1", "localhost"));
    // One exchange: the state is already `waiting` once the request is out. A poll with too little
    // room must neither change it nor lose the reply, as the full poll after it still gets the
    // message and moves the state to `after`.
    const auto expect = [&](const auto& request, std::uint32_t waiting, MessageKind kind, const auto& reply,
                            std::uint32_t after) {
        Request(request);
        Answer(kind, Encode(reply));
        EXPECT_EQ(Poll(10), ZELTO_NET_BUFFER_TOO_SMALL);
        EXPECT_EQ(State(), waiting) << base::EnumName(kind);
        EXPECT_EQ(Poll(), ZELTO_NET_OK);
        EXPECT_EQ(State(), after) << base::EnumName(kind);
    };
    using namespace protocol;
    using Kind = MessageKind;
    // Each row starts in the state where the one before ended. A refusal leads back to the state
    // before the request: login goes 1, 2, 1, and the zone 3, 4, 3.
    expect(AuthLoginRequest(), 2, Kind::AuthRejected, Rejected(), 1);
    expect(AuthLoginRequest(), 2, Kind::AuthGranted, AuthGranted(), 3);
    expect(ZoneConnectRequest(), 4, Kind::ZoneRejected, Rejected(), 3);
    expect(ZoneConnectRequest(), 4, Kind::ZoneAccepted, ZoneAccepted(), 5);
    expect(CharacterSelectRequest(), 6, Kind::CharacterRejected, Rejected(), 5);
    // The kind is right but the payload is that of a Pong, so the poll delivers it and the state
    // stays at 6. The next row asks again from there.
    expect(CharacterSelectRequest(), 6, Kind::CharacterActivated, Pong(), 6);
    expect(CharacterSelectRequest(), 6, Kind::CharacterActivated, CharacterActivated(), 7);
    expect(CharacterReleaseRequest(), 8, Kind::CharacterReleaseRejected, Rejected(), 7);
    expect(CharacterReleaseRequest(), 8, Kind::CharacterReleased, CharacterReleased(), 5);
}

TEST_F(ClientApi, HearsOnlyItsPeerAndNothingOfTheConnectionBefore) {
    ASSERT_NO_FATAL_FAILURE(Listen("127.0.0.1", "127.0.0.1"));
    Request(protocol::Ping());
    // A stranger's socket sends a Pong with the same request id as the real answers. It differs in
    // its sender alone, and the count of 2 leaves it out.
    UdpSocket::ConnectedTo(client).Send(protocol::DatagramCodec::Encode(MessageKind::Pong, 1, {}));
    Answer(MessageKind::Pong, {});
    Answer(MessageKind::Pong, {});
    EXPECT_EQ(Stats().DatagramsReceived, 2U);

    // Both answers are still unpolled. Connecting again must drop them and restart the counter,
    // while the generation goes up to 2.
    ASSERT_NO_FATAL_FAILURE(Listen("127.0.0.1", "127.0.0.1"));
    EXPECT_EQ(Poll(), ZELTO_NET_NO_DATA);
    EXPECT_EQ(std::tuple(Stats().Generation, Stats().DatagramsReceived), std::tuple(2, 0));
}

TEST_F(ClientApi, SpeaksOverIpv6) {
    // Tries a bind first, since a machine without IPv6 would otherwise fail the test rather than
    // skip it.
    if (tests::ErrorOf([] { UdpSocket::BoundTo(SocketAddress::TryParse("::1", 0).value()); }) != "(no error)")
        GTEST_SKIP() << "This machine has no IPv6 loopback.";
    // The socket takes the bare address, the library a host in brackets.
    ASSERT_NO_FATAL_FAILURE(Listen("::1", "[::1]"));
    Request(protocol::Ping());
    Answer(MessageKind::Pong, {});
    EXPECT_EQ(Poll(), ZELTO_NET_OK);
}

TEST_F(ClientApi, TheGateComparesEachFieldThatItHolds) {
    struct Case {
        std::uint64_t Content;
        std::uint64_t World;
        std::string WorldChecksum;
        std::uint16_t Version;
        std::string MapChecksum;
        std::uint32_t Mismatch;
    };
    // The server always answers with 3, 5, "ab", 4 and "cd". A zero or an empty text means that
    // the field is not compared, so the first row lets everything pass. The second matches in
    // full, with "AB" against "ab" showing that case does not count. In the fourth the world's
    // revision agrees but its checksum does not, and in the last two differences are joined in one
    // set of flags.
    const Case cases[] = {
        {0, 0, "", 0, "", 0},
        {3, 5, "AB", 4, "cd", 0},
        {2, 0, "", 0, "", ZELTO_NET_MISMATCH_CONTENT},
        {0, 5, "ff", 0, "", ZELTO_NET_MISMATCH_WORLD},
        {0, 0, "", 3, "ff", ZELTO_NET_MISMATCH_MAP_VERSION | ZELTO_NET_MISMATCH_MAP_CHECKSUM},
    };
    for (const auto& [content, world, worldChecksum, version, mapChecksum, mismatch] : cases) {
        // Both gates are set anew for each case, so nothing is left over from the case before.
        zelto_net_set_content_revision_gate(handle, content, nullptr, 0);
        zelto_net_set_map_revision_gate(handle, world, worldChecksum.data(), worldChecksum.size(), version,
                                        mapChecksum.data(), mapChecksum.size());
        ASSERT_NO_FATAL_FAILURE(Listen("127.0.0.1", "127.0.0.1"));
        Request(protocol::ZoneConnectRequest());
        Answer(MessageKind::ZoneAccepted, Encode(protocol::ZoneAccepted{.ContentRevision = 3,
                                                                        .WorldRevision = 5,
                                                                        .WorldChecksum = "ab",
                                                                        .MapPackageVersion = 4,
                                                                        .MapPackageChecksum = "cd"}));
        Poll();

        NativeClientEvent event;
        EXPECT_EQ(zelto_net_client_poll_event_matching(handle, 128, &event),
                  mismatch ? ZELTO_NET_OK : ZELTO_NET_NO_DATA);
        EXPECT_EQ(event.Flags, mismatch);
        // The event reports what the server sent, not what the gate expected: 3, 5 and 4. Without
        // a mismatch there is no event and the fields read 0.
        EXPECT_EQ(std::tuple(event.SubjectId, event.Value0, event.Value1),
                  mismatch ? std::tuple(3, 5, 4) : std::tuple(0, 0, 0));
        EXPECT_EQ(Read(zelto_net_get_revision_gate).LastMismatchFlags, mismatch);
    }
}

TEST_F(ClientApi, TheInventoryMirrorHoldsThePagesOfOneRevision) {
    const auto apply = [&](std::uint64_t revision, std::uint16_t offset, std::vector<NativeInventoryItem> items) {
        // A page covers 24 slots from its offset: 0 to 23 for offset 0, and 24 to 47 for offset
        // 24.
        const NativeInventoryPageHeader header{9, revision, 1, 60, offset, 24};
        return zelto_net_inventory_apply_page(handle, &header, items.data(), items.size());
    };
    const auto slots = [&] {
        std::array<NativeInventoryItem, 60> items{};
        std::size_t count = 0;
        zelto_net_inventory_copy_items(handle, 0, 60, items.data(), items.size(), &count);
        std::vector<int> numbers;
        for (const auto& item : std::span(items).first(count))
            numbers.push_back(item.Slot);
        return numbers;
    };
    // Pages may come in any order, and so may the items in them: 5 and 2 are copied out as 2 and
    // 5.
    apply(1, 24, {{30}});
    apply(1, 0, {{5}, {2}});
    // Slot 24 lies just past this page. The whole page is refused, so slot 1 is not taken either
    // and the old items stay.
    EXPECT_EQ(apply(1, 0, {{1}, {24}}), ZELTO_NET_PROTOCOL);
    EXPECT_THAT(slots(), testing::ElementsAre(2, 5, 30));

    // Two commands wait against revision 1. Rejecting 11 leaves 12 as the oldest, and the change
    // to revision 2 then settles 12, which gives 0 pending, 1 advanced and 1 rejected.
    zelto_net_inventory_note_command(handle, 11, 1, ZELTO_NET_INVENTORY_MOVE, 2, 3, 0);
    zelto_net_inventory_note_command(handle, 12, 1, ZELTO_NET_INVENTORY_SPLIT, 5, 6, 4);
    zelto_net_inventory_note_rejected(handle, 11);
    EXPECT_EQ(Read(zelto_net_inventory_get_pending_state).OldestRequestId, 12U);
    zelto_net_inventory_note_changed(handle, 9, 2);
    const auto pending = Read(zelto_net_inventory_get_pending_state);
    EXPECT_EQ(std::tuple(pending.PendingCount, pending.AcceptedOrAdvanced, pending.Rejected), std::tuple(0, 1, 1));

    // The inventory is known to be at revision 2 by now, so a page of revision 1 cannot make the
    // mirror valid again.
    apply(1, 0, {{7}});
    EXPECT_FALSE(Read(zelto_net_inventory_get_state).Valid);
    // The first page of the new revision clears out the old ones: slot 30 goes too, although its
    // page was not sent again.
    apply(2, 0, {{6}});
    EXPECT_TRUE(Read(zelto_net_inventory_get_state).Valid);
    EXPECT_THAT(slots(), testing::ElementsAre(6));
}

// A thread remembers its last lookup, which must not outlive the handle even while the object still lives.
TEST(HandleTable, AClosedHandleFindsNothingAlthoughItsObjectLivesOn) {
    HandleTable<int> table;
    // This second owner keeps the object alive after Remove, so a remembered lookup that just
    // asked whether the object still exists would wrongly succeed.
    const auto kept = std::make_shared<int>(7);
    const auto first = table.Add(kept);
    // Makes this the thread's last lookup before the handle is closed.
    EXPECT_EQ(table.Get(first), kept);
    table.Remove(first);
    EXPECT_THROW(table.Get(first), InvalidHandle);

    const auto second = table.Add(std::make_shared<int>(8));
    EXPECT_EQ(*table.Get(second), 8);
    // Looks up the closed handle right after the live one, and then the live one again: neither
    // result may leak into the other.
    EXPECT_THROW(table.Get(first), InvalidHandle);
    EXPECT_EQ(*table.Get(second), 8);
}

}  // namespace
}  // namespace quarne::native
