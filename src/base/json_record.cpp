#include "base/json_record.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <cmath>

namespace quarne::base::detail {

void RefuseField(std::string_view name, std::string_view expected) {
    throw InvalidData(name.empty() ? Format("The document must be {0}.", expected)
                                   : Format("The field '{0}' must be {1}.", name, expected));
}

double NumberIn(const Json& json, std::string_view name, double largest) {
    if (const auto* whole = json.As<std::int64_t>())
        return static_cast<double>(*whole);
    if (const auto* large = json.As<std::uint64_t>())
        return static_cast<double>(*large);
    if (const auto* number = json.As<double>(); number && std::abs(*number) <= largest)
        return *number;
    RefuseField(name, "a number within its range");
}

double Widen(float value) {
    return TryParseNumber(Format("{0}", value)).value_or(value);
}

}  // namespace quarne::base::detail
