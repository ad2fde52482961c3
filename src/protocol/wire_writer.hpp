/*
 * Serializes values into a growing buffer that ToArray hands out. Number fixes the byte order and
 * the other typed writes build on it or append raw bytes. The unused field names keep the
 * signatures parallel to the reader's, so that one Describe can drive either.
 */
#pragma once

#include "base/bytes.hpp"
#include "protocol/wire_errors.hpp"

#include <concepts>
#include <limits>
#include <utility>

namespace quarne::protocol {

/// Appends big-endian values to a buffer of its own. It mirrors `WireReader`, so one description serves both.
class WireWriter {
public:
    explicit WireWriter(std::size_t capacity = 64) { bytes.reserve(capacity); }

    base::Bytes ToArray() const& { return bytes; }
    // Chosen for `std::move(writer).ToArray()`: the buffer is moved out instead of copied, so the
    // writer should not be used afterwards.
    base::Bytes ToArray() && { return std::move(bytes); }

    void Append(base::ByteSpan raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

    template <std::integral T>
    void Number(T value, std::string_view /*field*/ = {}) {
        // The highest byte goes first: 0x1234 as 16 bits gives 0x12, then 0x34. Negative values
        // keep their two's complement bits, so a 16-bit -2 gives 0xFF, 0xFE.
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> shift));
    }

    template <base::Enum E>
    void Choice(E value, std::string_view /*field*/ = {}) {
        // The width follows the underlying type: one byte for a ReplicationOpKind, four for a
        // ChangeMask.
        Number(static_cast<std::underlying_type_t<E>>(value));
    }

    void Flag(bool value, std::string_view /*field*/ = {}) { bytes.push_back(value ? 1 : 0); }
    void Id(const base::Uuid& value, std::string_view /*field*/ = {}) { Append(value.Octets); }

    void Text(std::string_view value, std::size_t maxBytes, std::string_view field) {
        // The second test keeps the length within its 16-bit prefix, whatever bound the caller
        // passes.
        if (value.size() > maxBytes || value.size() > std::numeric_limits<std::uint16_t>::max())
            RaiseTextTooLong(field);
        Number(static_cast<std::uint16_t>(value.size()));
        Append(base::AsBytes(value));
    }

    template <class R>
    void Record(const R& record) {
        R::Describe(record, *this);
    }

    template <class R>
    void List(const std::vector<R>& records, ListBound bound, std::string_view field) {
        if (records.size() > bound.MaxEntries)
            RaiseListTooLong(field, bound);
        Number(static_cast<std::uint16_t>(records.size()));
        for (const auto& record : records)
            Record(record);
    }

private:
    base::Bytes bytes;
};

}  // namespace quarne::protocol
