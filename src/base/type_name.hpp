#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace quarne::base {

/// The type's full name as written in the source, for messages.
std::string TypeName(const std::type_info& type);

/// The same without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// "IoError: The disk is full."
std::string DescribeError(const std::exception& error);

}  // namespace quarne::base
