#pragma once

#include <string>
#include <string_view>

namespace quarne::base {

/// For main loops and benchmarks. Everything else is handed its time, so that tests can step it.
double MonotonicSeconds();

/// The present date and time, written by a pattern of "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff".
std::string FormatLocalTime(std::string_view pattern);
std::string FormatUtcTime(std::string_view pattern);

}  // namespace quarne::base
