#pragma once

#include <string_view>

namespace quarne::base {

/// The project's version, such as "1.2.0".
std::string_view ProgramVersion();

}  // namespace quarne::base
