/*
 * Turns runtime type information into readable names for messages, falling back on the raw name
 * when demangling fails.
 */
#include "base/type_name.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace quarne::base {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const auto name = TypeName(type);
    // Searching back from the first "<" skips colons inside template arguments: `a::Box<b::Item>`
    // gives `Box<b::Item>`.
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string DescribeError(const std::exception& error) {
    return ShortTypeName(typeid(error)) + ": " + error.what();
}

}  // namespace quarne::base
