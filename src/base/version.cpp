/*
 * Gives out the version that the build defines as a macro.
 */
#include "base/version.hpp"

namespace quarne::base {

std::string_view ProgramVersion() {
    return QUARNE_VERSION;
}

}  // namespace quarne::base
