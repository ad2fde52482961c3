#pragma once

#include "protocol/record.hpp"
#include "protocol/wire_protocol_exception.hpp"

/// These raise `WireProtocolException`. They are out of line so that the reader's and writer's fast paths stay small.
namespace quarne::protocol {

[[noreturn]] void RaiseTruncated(std::string_view field, std::string_view suffix = {});
[[noreturn]] void RaiseTextTooLong(std::string_view field);
[[noreturn]] void RaiseListTooLong(std::string_view field, ListBound bound);
/// "Invalid <what> <value>."
[[noreturn]] void RaiseInvalid(std::string_view what, unsigned value);

}  // namespace quarne::protocol
