#pragma once

#include "engine/scene/component.hpp"
#include "screens/login/login_screen_view.hpp"
#include "screens/login/registration_screen_view.hpp"
#include "shell/configuration/configuration_providers.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarne::ports {
class IClientSessionPort;
}

namespace quarne::shell {
class IClientScreenHost;
class IClientScreenLease;
}  // namespace quarne::shell

namespace quarne::ui {
class SettingsMenuController;
}

namespace quarne::screens {

/// The sign-in screen. It checks what was typed and hands it to the session; the screen flow takes the screen down
/// when the characters arrive.
class LoginController final : public engine::Component {
public:
    LoginController();
    ~LoginController() override;

    /// The ports must outlast the screen. Calling this again keeps the form and the lease.
    void Initialize(ports::IClientSessionPort* clientSession, shell::IClientConfigurationProvider* clientConfiguration,
                    shell::IClientScreenHost* screenHost);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { handlers.Clear(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void FillInitialCredentials();
    engine::Routine FillRememberedPassword();
    void OnRememberLoginChanged(bool remember);
    /// Shows where the client connects, and returns that.
    std::optional<shell::ClientConnectionConfiguration> RefreshServerDebug();

    void BeginAuthentication(bool registerFirst, const Credentials& credentials);
    void SendRequest(bool registerFirst, const Credentials& credentials);
    void OnAuthenticationSucceeded(bool registered);
    void OnAuthenticationFailed(const std::string& message);
    void EndRequestWithFailure(const std::string& message);
    void SetRequestInProgress(bool value);

    void OpenRegistrationWindow();
    void CloseRegistrationWindow();
    void OnRegistrationSubmitted();
    bool IsRegistering() const { return registrationView && registrationView->IsVisible(); }

    void OpenSettings();
    void CloseSettings();
    void OpenDeveloperConsole();

    // These act on the form that is in front.
    const StatusLine& VisibleStatus() const;
    void SetStatus(std::string_view key);
    void Focus(CredentialField field);
    void Refuse(const CredentialProblem& problem);
    void RefreshForms();

    ports::IClientSessionPort* session = nullptr;
    shell::IClientConfigurationProvider* configurationProvider = nullptr;
    std::shared_ptr<shell::IClientScreenLease> screenLease;

    std::optional<LoginScreenView> runtimeView;
    std::optional<RegistrationScreenView> registrationView;
    engine::SceneObject* settingsLayer = nullptr;
    std::unique_ptr<ui::SettingsMenuController> settingsMenu;

    base::Subscriptions handlers;
    base::Subscription connectionFailed;
    engine::RoutineHandle passwordLookup;
    bool requestInProgress = false;
};

}  // namespace quarne::screens
