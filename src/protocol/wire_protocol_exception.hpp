#pragma once

#include "base/errors.hpp"

namespace quarne::protocol {

/// Wire data is malformed, truncated or out of bounds, or a value cannot be encoded within the bounds.
class WireProtocolException : public base::Error {
public:
    using Error::Error;
};

}  // namespace quarne::protocol
