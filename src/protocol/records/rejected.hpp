#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

/// The payload of every kind whose name ends in "Rejected".
struct Rejected {
    RejectCode Code = RejectCode::Malformed;

    static void Describe(auto& self, auto& wire) { wire.Choice(self.Code, "Code"); }
    bool operator==(const Rejected&) const = default;
};

}  // namespace quarne::protocol
