#pragma once

#include <exception>
#include <string_view>

namespace quarne::engine {

void LogCallbackError(std::string_view where, const std::exception& error);

/// Runs a callback whose error must end only itself, not the frame.
void Guarded(std::string_view where, auto&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogCallbackError(where, error);
    }
}

}  // namespace quarne::engine
