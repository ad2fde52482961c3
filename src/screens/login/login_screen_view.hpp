#pragma once

#include "screens/login/credential_rules.hpp"
#include "screens/login/login_card.hpp"

namespace quarne::screens {

/// The part of a texture, in fractions, that fills the screen without being stretched.
engine::Rect CalculateCoverUv(engine::Int2 textureSize, engine::Int2 screenSize);

/// The sign-in canvas: the picture, the card and the two corner buttons. Its objects go with the parent.
class LoginScreenView {
public:
    explicit LoginScreenView(engine::SceneObject& parent);

    /// The account name is trimmed and the password is as typed.
    Credentials Typed() const;
    /// The corner buttons stay usable.
    void SetInteractable(bool value) const;
    void Focus(CredentialField field) const;

    // Built in the order of these lines.
    engine::SceneObject& Root;
    LoginCard Card;
    engine::TextField& LoginInput;
    PasswordField Password;
    engine::Toggle& RememberLoginToggle;
    engine::Button& LoginButton;
    engine::Button& RegisterButton;
    StatusLine Status;
    engine::Text& ServerDebugText;
    engine::Button& ConsoleButton;
    engine::Button& SettingsButton;
};

}  // namespace quarne::screens
