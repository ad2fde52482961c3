/*
 * Holds the reads that need no template: each consumes bytes from the front of `rest` and throws
 * when they run out or break a bound.
 */
#include "protocol/wire_reader.hpp"

#include "base/format.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quarne::protocol {

void WireReader::Finish() const {
    if (!rest.empty())
        throw WireProtocolException("Payload contains trailing bytes.");
}

void WireReader::Flag(bool& value, std::string_view field) {
    const auto byte = Read<std::uint8_t>(field);
    if (byte > 1)
        throw WireProtocolException(base::Format("Invalid boolean {0} for {1}.", byte, field));
    value = byte == 1;
}

void WireReader::Id(base::Uuid& value, std::string_view field) {
    std::ranges::copy(Take(value.Octets.size(), field), value.Octets.begin());
}

// The length counts bytes, not characters, and is checked before the text is taken. Repairing
// ill-formed UTF-8 can make the result longer than `maxBytes`.
void WireReader::Text(std::string& value, std::size_t maxBytes, std::string_view field) {
    const auto length = Read<std::uint16_t>(field);
    if (length > maxBytes)
        RaiseTextTooLong(field);
    value = base::ReplaceInvalidUtf8(base::AsText(Take(length, field)));
}

std::size_t WireReader::ReadCount(ListBound bound, std::string_view field) {
    // Checked here first so that the error names the count rather than the list itself.
    if (Remaining() < sizeof(std::uint16_t))
        RaiseTruncated(field, ".count");
    const auto count = Read<std::uint16_t>(field);
    if (count > bound.MaxEntries)
        RaiseListTooLong(field, bound);
    return count;
}

}  // namespace quarne::protocol
