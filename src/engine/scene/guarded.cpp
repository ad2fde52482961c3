/*
 * Logs a callback's error under the name of its place, without rethrowing it.
 */
#include "engine/scene/guarded.hpp"

#include "base/log.hpp"

namespace quarne::engine {

void LogCallbackError(std::string_view where, const std::exception& error) {
    base::LogError("Unhandled error in '{0}': {1}", where, error.what());
}

}  // namespace quarne::engine
