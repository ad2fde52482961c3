#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarne::screens {

// In UTF-16 units, as text fields count. The wire has its own limits, in bytes.
inline constexpr std::size_t MaxLoginLength = 64;
inline constexpr std::size_t MaxNewLoginLength = 32;
inline constexpr std::size_t MaxPasswordLength = 128;

struct Credentials {
    std::string Login;
    std::string Password;
};

enum class CredentialField { Login, Password, Confirmation };

/// Why a form is not sent, and where the player can mend it.
struct CredentialProblem {
    std::string_view MessageKey;
    CredentialField Field;
};

std::optional<CredentialProblem> CheckSignIn(const Credentials& credentials);
/// The stricter rules for a new account. What passes them also passes `CheckSignIn`.
std::optional<CredentialProblem> CheckRegistration(const Credentials& credentials, std::string_view confirmation);

}  // namespace quarne::screens
