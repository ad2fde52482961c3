/*
 * Splits the remembered account over two stores and keeps them in step: both parts are written
 * after a sign-in and both are dropped when remembering is switched off. The saved name also
 * decides whether the credential store is asked for a password at all.
 */
#include "screens/login/remembered_credentials.hpp"

#include "base/text.hpp"
#include "engine/platform/credential_store.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::screens {
namespace {

constexpr const char* PasswordEntry = "quarne.last_password";

}  // namespace

RememberedCredentials::RememberedCredentials(engine::Engine& engine)
    : preferences(engine.Service<engine::Preferences>()), secrets(engine.Service<engine::CredentialStore>()) {}

bool RememberedCredentials::IsRemembering(bool whenNeverChosen) const {
    // Only a stored 1 means yes; any other number counts as no.
    return preferences.GetInteger(RememberLoginKey, whenNeverChosen ? 1 : 0) == 1;
}

void RememberedCredentials::SetRemembering(bool value) {
    preferences.SetInteger(RememberLoginKey, value ? 1 : 0);
    if (!value) {
        preferences.Delete(SavedLoginKey);
        secrets.Erase(PasswordEntry);
    }
    preferences.Save();
}

void RememberedCredentials::SaveSuccessfulCredentials(const Credentials& credentials, bool remember) {
    if (remember) {
        preferences.SetText(SavedLoginKey, credentials.Login);
        secrets.Store(PasswordEntry, credentials.Password);
    }
    // This comes last because it also saves the preferences, the new name among them. When
    // remember is false, it erases whatever an earlier sign-in left.
    SetRemembering(remember);
}

std::string RememberedCredentials::Login() const {
    return std::string(base::Trim(preferences.GetText(SavedLoginKey)));
}

engine::Task<std::string> RememberedCredentials::LoadPassword() {
    // Asking may make the desktop prompt for its keyring, which would puzzle someone who has never signed in.
    return Login().empty() ? engine::CompletedTask(std::string()) : secrets.Load(PasswordEntry);
}

}  // namespace quarne::screens
