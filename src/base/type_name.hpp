#pragma once

#include <string>
#include <typeinfo>

namespace quarne::base {

/// The type's full name as written in the source, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace quarne::base
