/*
 * Makes, reads and writes 128-bit identifiers, with plain hexadecimal as the form between text and
 * octets.
 */
#include "base/uuid.hpp"

#include "base/bytes.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quarne::base {

Uuid Uuid::Random() {
    Uuid id;
    FillRandom(id.Octets);
    id.Octets[6] = (id.Octets[6] & 0x0F) | 0x40;  // Version 4: random.
    id.Octets[8] = (id.Octets[8] & 0x3F) | 0x80;  // The RFC 4122 variant.
    return id;
}

std::optional<Uuid> Uuid::TryParse(std::string_view text) {
    Uuid id;
    // Dashes are dropped wherever they stand, so only the digits count.
    const auto bytes = TryParseHex(ReplaceAll(text, "-", ""));
    if (!bytes || bytes->size() != id.Octets.size())
        return std::nullopt;
    std::ranges::copy(*bytes, id.Octets.begin());
    return id;
}

std::string Uuid::ToHex() const {
    return base::ToHex(Octets);
}

std::string ToString(const Uuid& id) {
    auto text = id.ToHex();
    // Inserting from the back keeps the earlier positions valid.
    for (const std::size_t position : {20, 16, 12, 8})
        text.insert(position, "-");
    return text;
}

}  // namespace quarne::base
