#pragma once

#include "screens/login/credential_rules.hpp"

namespace quarne::screens {

/// In a debug build, what QUARNE_DEV_LOGIN and QUARNE_DEV_PASSWORD hold. Empty in any other.
Credentials DevelopmentAccountFromEnvironment();

/// Service: how the sign-in screen behaves. Change it before the screen is shown.
struct LoginOptions {
    /// Holds until the player has made a choice.
    bool RememberLastLogin = true;
    bool ClearPasswordAfterFailedLogin = false;
    bool FocusLoginFieldOnStart = true;
    bool FillDevelopmentCredentials = true;
    /// Takes the place of the remembered account, unless it has no name.
    Credentials DevelopmentAccount = DevelopmentAccountFromEnvironment();
};

}  // namespace quarne::screens
