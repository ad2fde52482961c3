/*
 * Checks the layer between the client and its native library: loading it and finding entry points,
 * reading its text, comparing its contract with the client's, and running the transport,
 * replication sampling and movement kernel through it. Most tests call the installed library
 * itself. Where an answer has to be wrong, a lambda takes the place of the entry point. No server
 * is needed, as nothing here waits for a reply.
 */
#include "session/native/native_udp_transport.hpp"

#include "base/text.hpp"
#include "protocol/sample_frames.hpp"
#include "session/client/endpoint.hpp"
#include "session/native/native_library.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

namespace quarne::session {
namespace {

using testing::StartsWith;
using tests::ErrorOf;

// Makes a function that answers as the library's text functions do. The length is set even when
// the buffer is too small, so a reader can learn from the first call how much room to make. No
// terminating zero is written, so the reader has to go by the length.
auto Answering(std::string text) {
    return [text](char* buffer, std::size_t capacity, std::size_t* length) -> std::int32_t {
        *length = text.size();
        if (capacity < text.size())
            return ZELTO_NET_BUFFER_TOO_SMALL;
        text.copy(buffer, text.size());
        return ZELTO_NET_OK;
    };
}

TEST(NativeLibrary, SaysWhatIsMissing) {
    // The message names the file without its directory.
    EXPECT_THAT(ErrorOf<NativeLoadError>([] { NativeLibrary("/nowhere/libmissing.so"); }),
                StartsWith("Unable to load the native library 'libmissing.so'"));
    EXPECT_EQ(ErrorOf<NativeLoadError>([] { NativeLibrary::Installed().Find("zelto_net_nothing"); }),
              "The native library 'libzelto_network.so' has no entry point 'zelto_net_nothing'.");
}

TEST(NativeLibrary, ReadsTextOfUnknownLength) {
    // Turns the status into the message, so that a test can read which status was raised.
    const auto raise = [](std::int32_t status) { throw base::InvalidOperation(std::to_string(status)); };
    EXPECT_EQ(ReadNativeText(ZELTO_NET(zelto_net_schema_sha256), raise), protocol::SchemaSha256);
    EXPECT_EQ(ReadNativeText(Answering(""), raise), "");
    // The text has 8 characters and the limit is 3, so the reader gives up and passes on the
    // status for a buffer that is too small.
    EXPECT_EQ(ErrorOf([&] { ReadNativeText(Answering("too long"), raise, 3); }), "-5");
}

// The answers are spoiled from the last one checked to the first, and the earlier faults are left
// in. Each new message therefore proves that its check comes before those already broken: ABI,
// then protocol, then MTU, then schema.
TEST(NativeContract, ReportsTheFirstAnswerThatDiffers) {
    auto contract = NativeContract::OfInstalledLibrary();
    const auto error = [&] { return ErrorOf<base::InvalidOperation>([&] { contract.Require(); }); };

    // Fingerprints are compared without regard to case, so capitals still match.
    contract.SchemaSha256 = Answering(base::ToUpper(protocol::SchemaSha256));
    EXPECT_EQ(error(), "(no error)");
    contract.SchemaSha256 = Answering(std::string(64, '0'));
    EXPECT_EQ(error(), "Native/client schema fingerprint mismatch.");
    // A SHA-256 in hexadecimal has 64 digits. One more doesn't fit, which counts as an unreadable
    // fingerprint and not as a different one.
    contract.SchemaSha256 = Answering(std::string(65, '0'));
    EXPECT_EQ(error(), "Native schema fingerprint unavailable (status=-5).");
    contract.MaxDatagramBytes = [] { return 1400; };
    EXPECT_EQ(error(), "Native/client MTU contract mismatch.");
    contract.ProtocolVersion = [] { return 18; };
    EXPECT_EQ(error(), "Native/client protocol version mismatch.");
    contract.AbiVersion = [] { return 33; };
    EXPECT_EQ(error(), "Unsupported zelto_network ABI version.");
}

TEST(Endpoint, NeedsAHostAndAPort) {
    EXPECT_EQ(ParseEndpoint("[::1]:65535"), (protocol::ZoneEndpoint{"::1", 65535}));
    // A host that already has its brackets isn't given a second pair.
    EXPECT_EQ(FormatEndpoint({"[::1]", 7002}), "[::1]:7002");
    // The colons inside the brackets don't count as the start of a port, so a bare bracketed
    // address fails for want of one.
    for (const auto* endpoint : {"host", "host:0", "host:65536", "host:x", "[::1]"})
        EXPECT_EQ(ErrorOf([&] { ParseEndpoint(endpoint); }), "Endpoint port is invalid.") << endpoint;
    // Here the port is good and the host is not: it is empty, is IPv6 without brackets, or has a
    // space in it.
    for (const auto* endpoint : {":7001", "::1:7001", "a b:7001"})
        EXPECT_THAT(ErrorOf([&] { ParseEndpoint(endpoint); }), testing::EndsWith("is not a valid address."));
}

TEST(NativeTransport, RaisesTheLibrarysOwnErrorAndNothingWorksAfterDisposal) {
    NativeUdpTransport transport(NativeUdpTransport::DefaultConfig());
    EXPECT_THAT(ErrorOf([&] { transport.QueueMessage(protocol::MessageKind::Ping, {}, 1, {}); }),
                testing::MatchesRegex("zelto_network status=-[0-9]: The transport is not connected."));
    // The transport isn't connected here either, yet the bad priority is what gets reported, so
    // arguments are checked first.
    EXPECT_THROW(transport.QueueMessage({}, {.Priority = TransportPriority{4}}, 1, {}), base::ArgumentOutOfRange);
    base::Bytes shortBuffer(1199);
    EXPECT_THROW(transport.TryReceive(shortBuffer), base::InvalidArgument);

    transport.Dispose();
    // Disposing twice is allowed and does nothing more.
    transport.Dispose();
    EXPECT_THROW(transport.SessionState(), base::ObjectDisposed);
    EXPECT_THROW(transport.ReplicationEntityCount(), base::ObjectDisposed);
    // This text would also fail for its missing port. That it raises ObjectDisposed shows that the
    // handle is checked before the text is parsed, while the blank endpoint below is refused even
    // before the handle is looked at.
    EXPECT_THROW(transport.Connect("host-without-port"), base::ObjectDisposed);
    EXPECT_EQ(ErrorOf([&] { transport.Connect(" "); }), "Endpoint is required.");
    EXPECT_EQ(transport.GetLastError(), "native handle is unavailable");
}

TEST(NativeTransport, BindsTheOperationsThatTheSessionDoesNotUse) {
    NativeUdpTransport transport;
    // UDP has no handshake of its own, so connecting and queueing succeed with nobody answering.
    transport.Connect("127.0.0.1:9");
    transport.ConfigureLifecycle({1000, 5000, 3000});
    transport.SetSessionEpoch(77);
    const auto ping = protocol::DatagramCodec::Encode(protocol::MessageKind::Ping, 1, base::Bytes(8));
    transport.Send(ping);

    EXPECT_TRUE(transport.SendWithPolicy(ping, TransportPriority::Background, 0));
    // One datagram from each of the two ways of sending.
    EXPECT_EQ(transport.GetStats().TxEnqueued, 2U);
    EXPECT_EQ(transport.GetTransportState().SessionEpoch, 77U);
    EXPECT_EQ(transport.GetRevisionMismatch(), RevisionMismatch::None);
    EXPECT_EQ(transport.TryPollClientEvent().value().Kind, ClientEventKind::SessionChanged);
}

TEST(NativeTransport, SamplesMoreEntitiesThanItsFirstBuffersHold) {
    NativeUdpTransport transport;
    protocol::DecodedReplicationBatch batch{1, 1};
    // Each entity stands at an X equal to its id, so a transform tells whose it is.
    for (std::int16_t id = 1; id <= 300; ++id)
        batch.Operations.push_back(tests::Enter(id, {.LocalX = id}));
    transport.ApplyReplicationBatch(batch);

    std::vector<ports::ReplicationRenderTransform> transforms;
    std::vector<ports::ReplicationInterpolationState> states;
    ASSERT_EQ(transport.SampleAdaptiveReplicationRenderTransforms(transforms, states), 300U);
    // The two lists run in parallel. Comparing them with each other, and not with the index,
    // leaves their order open.
    for (std::size_t index = 0; index < 300; ++index)
        EXPECT_EQ(transforms[index].WorldXMillimeters, static_cast<std::int64_t>(states[index].EntityId));
    EXPECT_EQ(transport.TrySampleAdaptiveReplicationRenderTransform(7).value().Transform.WorldXMillimeters, 7);
    EXPECT_EQ(transport.TrySampleReplicationRenderTransform(7, 100).value().WorldXMillimeters, 7);
    EXPECT_FALSE(transport.TrySampleReplicationRenderTransform(301, 100));

    batch.Operations = {tests::Leave(1), tests::Enter(301)};
    // The last operation is the bad one. Since entity 1 is still there afterwards, the batch is
    // refused before its first operation, the leave, takes effect.
    batch.Operations.back().Components.Statuses->resize(9);
    EXPECT_EQ(ErrorOf([&] { transport.ApplyReplicationBatch(batch); }),
              "Replication status count exceeds native bound.");
    EXPECT_TRUE(transport.TryGetReplicationEntity(1));
}

TEST(NativeTransport, StepsTheKernelWithoutASession) {
    MovementKernelStep step{.Forward = 127, .Mode = protocol::MovementModeRequest::Run, .Jump = true, .Grounded = true};
    EXPECT_FALSE(NativeUdpTransport::TryStepMovementKernel(step));
    // The same step was refused with its default duration, so only the time was lacking.
    step.DeltaMillis = 250;
    const auto output = NativeUdpTransport::TryStepMovementKernel(step).value();
    EXPECT_GT(output.DisplacementZMillimeters, 0);
    EXPECT_GT(output.DisplacementYMillimeters, 0);
    EXPECT_EQ(output.DisplacementXMillimeters, 0);
    // A full 127 in the second place points along x, while forward movement above went along z.
    EXPECT_NEAR(NativeUdpTransport::TryProjectMovementDirection(0, 127, 0).value().x, 1, 0.001);
}

}  // namespace
}  // namespace quarne::session
