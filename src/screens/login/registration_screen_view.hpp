#pragma once

#include "screens/login/credential_rules.hpp"
#include "screens/login/login_card.hpp"

#include <string_view>

namespace quarne::screens {

/// The window for a new account, which lies over the sign-in card. It starts hidden and goes with the parent.
class RegistrationScreenView {
public:
    explicit RegistrationScreenView(engine::SceneObject& parent);

    /// Shows a fresh form that holds only the account name.
    void Show(std::string_view login) const;
    void Hide() const;
    bool IsVisible() const;

    /// The account name is trimmed and the password is as typed.
    Credentials Typed() const;
    void SetInteractable(bool value) const;
    void Focus(CredentialField field) const;

    // Built in the order of these lines.
    engine::SceneObject& Root;
    LoginCard Card;
    engine::TextField& LoginInput;
    PasswordField Password;
    PasswordField Confirmation;
    StatusLine Status;
    engine::Button& SubmitButton;
    engine::Button& CancelButton;
};

}  // namespace quarne::screens
