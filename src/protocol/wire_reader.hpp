#pragma once

#include "base/bytes.hpp"
#include "protocol/wire_errors.hpp"

#include <concepts>

namespace quarne::protocol {

/// Reads big-endian values from bytes that it does not own. Every read names its field for the error text.
class WireReader {
public:
    explicit WireReader(base::ByteSpan bytes) : rest(bytes) {}

    std::size_t Remaining() const { return rest.size(); }

    base::ByteSpan Take(std::size_t count, std::string_view field) {
        if (count > rest.size())
            RaiseTruncated(field);
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <std::integral T>
    T Read(std::string_view field) {
        const auto bytes = Take(sizeof(T), field);
        std::uint64_t bits = 0;
        for (std::size_t index = 0; index < sizeof(T); ++index)
            bits = bits << 8 | bytes[index];
        return static_cast<T>(bits);
    }

    /// Reads one byte and refuses a value that the enumeration does not define; the error calls it `what`.
    template <base::Enum E>
    E ReadEnum(std::string_view field, std::string_view what) {
        const auto byte = Read<std::uint8_t>(field);
        if (!base::IsDefined(static_cast<E>(byte)))
            RaiseInvalid(what, byte);
        return static_cast<E>(byte);
    }

    /// A payload must be consumed exactly.
    void Finish() const;

    template <std::integral T>
    void Number(T& value, std::string_view field) {
        value = Read<T>(field);
    }

    template <base::Enum E>
    void Choice(E& value, std::string_view field) {
        static_assert(!WireName<E>.empty());
        value = ReadEnum<E>(field, WireName<E>);
    }

    void Flag(bool& value, std::string_view field);
    void Id(base::Uuid& value, std::string_view field);
    /// Ill-formed UTF-8 is no error; it reads as the replacement character.
    void Text(std::string& value, std::size_t maxBytes, std::string_view field);

    template <class R>
    void Record(R& record) {
        R::Describe(record, *this);
    }

    template <class R>
    void List(std::vector<R>& records, ListBound bound, std::string_view field) {
        records.resize(ReadCount(bound, field));
        for (auto& record : records)
            Record(record);
    }

private:
    std::size_t ReadCount(ListBound bound, std::string_view field);

    base::ByteSpan rest;
};

}  // namespace quarne::protocol
