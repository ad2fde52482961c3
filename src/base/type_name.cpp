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

}  // namespace quarne::base
