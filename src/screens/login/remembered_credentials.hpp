#pragma once

#include "engine/scene/task.hpp"
#include "screens/login/credential_rules.hpp"

#include <string>
#include <string_view>

namespace quarne::engine {
class CredentialStore;
class Engine;
class Preferences;
}  // namespace quarne::engine

namespace quarne::screens {

/// Service: the account of the last sign-in. Its name is a preference; its password is only in the credential store.
class RememberedCredentials {
public:
    static constexpr std::string_view RememberLoginKey = "quarne.remember_login";
    static constexpr std::string_view SavedLoginKey = "quarne.last_login";

    explicit RememberedCredentials(engine::Engine& engine);

    bool IsRemembering(bool whenNeverChosen) const;
    /// Switching off forgets the account at once.
    void SetRemembering(bool value);
    void SaveSuccessfulCredentials(const Credentials& credentials, bool remember);

    // Both give "" when nothing is remembered.
    std::string Login() const;
    engine::Task<std::string> LoadPassword();

private:
    engine::Preferences& preferences;
    engine::CredentialStore& secrets;
};

}  // namespace quarne::screens
