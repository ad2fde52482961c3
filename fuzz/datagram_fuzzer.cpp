// Any bytes, as a datagram and as the payload of every record: the only error is a WireProtocolException, and
// whatever decodes encodes to the same again.

#include "protocol/datagram_codec.hpp"
#include "protocol/payload_codec.hpp"
#include "protocol/records.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace quarne;
using namespace quarne::protocol;

void CheckHeader(base::ByteSpan datagram) try {
    const auto [header, payload] = DatagramCodec::DecodeHeader(datagram);
    const auto again = DatagramCodec::EncodeWithTransport(header.Kind, header.Transport, header.RequestId, payload);
    if (!std::ranges::equal(again, datagram))
        std::abort();
} catch (const WireProtocolException&) {
}

template <class Record>
void CheckRecord(base::ByteSpan payload) try {
    const auto record = PayloadCodec::Decode<Record>(payload);
    if (PayloadCodec::Decode<Record>(PayloadCodec::Encode(record)) != record)
        std::abort();
} catch (const WireProtocolException&) {
}

template <class... Records>
void CheckOneOf(std::size_t choice, base::ByteSpan payload, std::tuple<Records...> /*catalogue*/) {
    constexpr std::array checks{CheckRecord<Rejected>, CheckRecord<Records>...};
    checks[choice % checks.size()](payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const base::ByteSpan input(data, size);
    CheckHeader(input);
    if (!input.empty())
        CheckOneOf(input.front(), input.subspan(1), PayloadRecords{});
    return 0;
}
