#pragma once

#include "base/errors.hpp"

namespace quarne::tests {

/// The message of the `E` that the action raises, or "(no error)".
template <class E = base::Error>
std::string ErrorOf(auto&& action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace quarne::tests
