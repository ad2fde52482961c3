/*
 * Turns a failed range check into an `ArgumentOutOfRange` that names the parameter.
 */
#pragma once

#include "base/errors.hpp"

namespace quarne::content {

inline void RequireInRange(bool inRange, std::string_view parameter) {
    if (!inRange)
        throw base::ArgumentOutOfRange(parameter);
}

}  // namespace quarne::content
