/*
 * Builds the texts of the decoding and bounds errors and throws them, so none of these functions
 * returns to its caller.
 */
#include "protocol/wire_errors.hpp"

#include "base/format.hpp"

namespace quarne::protocol {

// The suffix narrows down the field: a list "Items" cut off before its count reports
// "Items.count".
void RaiseTruncated(std::string_view field, std::string_view suffix) {
    throw WireProtocolException(base::Format("Payload ended while decoding {0}{1}.", field, suffix));
}

void RaiseTextTooLong(std::string_view field) {
    throw WireProtocolException(base::Format("{0} exceeds protocol bound.", field));
}

void RaiseListTooLong(std::string_view field, ListBound bound) {
    throw WireProtocolException(base::Format("{0} exceeds {1} bound.", field, bound.Name));
}

void RaiseInvalid(std::string_view what, unsigned value) {
    throw WireProtocolException(base::Format("Invalid {0} {1}.", what, value));
}

}  // namespace quarne::protocol
