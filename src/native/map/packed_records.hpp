#pragma once

#include "base/bytes.hpp"
#include "native/map/map_error.hpp"

#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

/// The binary files of a package are arrays of little-endian records without padding, copied as they stand.
namespace quarne::native {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept PackedRecord = std::has_unique_object_representations_v<T>;

template <PackedRecord T>
void AppendRecords(base::Bytes& bytes, const std::vector<T>& records) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(records.data());
    bytes.insert(bytes.end(), first, first + records.size() * sizeof(T));
}

/// Takes the records off the front of `bytes`.
template <PackedRecord T>
std::vector<T> TakeRecords(base::ByteSpan& bytes, std::size_t count) {
    if (count > bytes.size() / sizeof(T))
        throw MapError(MapFault::Files, "A package file ends too early.");
    std::vector<T> records(count);
    if (count > 0)
        std::memcpy(records.data(), bytes.data(), count * sizeof(T));
    bytes = bytes.subspan(count * sizeof(T));
    return records;
}

}  // namespace quarne::native
