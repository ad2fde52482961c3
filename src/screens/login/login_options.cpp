/*
 * In a debug build, reads both variables with getenv and turns an unset one into empty text, since
 * std::string cannot be built from null.
 */
#include "screens/login/login_options.hpp"

#include <cstdlib>

namespace quarne::screens {

Credentials DevelopmentAccountFromEnvironment() {
#ifdef NDEBUG
    return {};
#else
    const auto read = [](const char* variable) {
        const auto* value = std::getenv(variable);
        return value ? value : "";
    };
    return {.Login = read("QUARNE_DEV_LOGIN"), .Password = read("QUARNE_DEV_PASSWORD")};
#endif
}

}  // namespace quarne::screens
