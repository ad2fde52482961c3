#include "screens/login/credential_rules.hpp"

#include "base/text.hpp"
#include "protocol/protocol_constants.hpp"
#include "shell/localization/localization_keys.hpp"

#include <algorithm>

namespace quarne::screens {
namespace {

constexpr const auto& Keys = shell::LocalizationKeys::Extended;
constexpr std::size_t MinNewLoginLength = 3;
constexpr std::size_t MinNewPasswordLength = 8;

bool IsAsciiLetterOrDigit(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

bool IsValidNewLogin(std::string_view login) {
    const auto isAllowed = [](char character) {
        return IsAsciiLetterOrDigit(character) || character == '.' || character == '_' || character == '-';
    };
    return login.size() >= MinNewLoginLength && login.size() <= MaxNewLoginLength &&
           IsAsciiLetterOrDigit(login.front()) && std::ranges::all_of(login, isAllowed);
}

}  // namespace

std::optional<CredentialProblem> CheckSignIn(const Credentials& credentials) {
    const auto& [login, password] = credentials;
    if (base::IsBlank(login))
        return CredentialProblem{Keys.AuthEnterLogin, CredentialField::Login};
    if (base::Utf16Length(login) > MaxLoginLength || login.size() > protocol::MaxAccountNameBytes)
        return CredentialProblem{Keys.AuthLoginTooLong, CredentialField::Login};
    if (base::IsBlank(password))
        return CredentialProblem{Keys.AuthEnterPassword, CredentialField::Password};
    if (password.size() > protocol::MaxPasswordBytes)
        return CredentialProblem{Keys.AuthPasswordTooLong, CredentialField::Password};
    return std::nullopt;
}

std::optional<CredentialProblem> CheckRegistration(const Credentials& credentials, std::string_view confirmation) {
    const auto& [login, password] = credentials;
    if (!IsValidNewLogin(login))
        return CredentialProblem{Keys.AuthRegistrationLoginInvalid, CredentialField::Login};
    if (const auto length = base::Utf16Length(password); length < MinNewPasswordLength || length > MaxPasswordLength)
        return CredentialProblem{Keys.AuthRegistrationPasswordInvalid, CredentialField::Password};
    if (base::EqualsIgnoreCase(password, login))
        return CredentialProblem{Keys.AuthRegistrationPasswordSame, CredentialField::Password};
    if (confirmation != password)
        return CredentialProblem{Keys.AuthRegistrationPasswordMismatch, CredentialField::Confirmation};
    return CheckSignIn(credentials);
}

}  // namespace quarne::screens
