#include "screens/login/login_controller.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "engine/input/input.hpp"
#include "ports/client_session_port.hpp"
#include "screens/login/login_options.hpp"
#include "screens/login/remembered_credentials.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/presentation/client_screen_host.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/settings/settings_menu_controller.hpp"

#include <exception>

namespace quarne::screens {
namespace {

constexpr const auto& Keys = shell::LocalizationKeys::Extended;
constexpr engine::Color ServerKnownColor{0.38f, 0.9f, 0.62f, 1};
constexpr engine::Color ServerUnknownColor{1, 0.36f, 0.32f, 1};

}  // namespace

LoginController::LoginController() = default;
LoginController::~LoginController() = default;

void LoginController::Initialize(ports::IClientSessionPort* clientSession,
                                 shell::IClientConfigurationProvider* clientConfiguration,
                                 shell::IClientScreenHost* screenHost) {
    if (clientSession && clientSession != session) {
        // A zone that falls silent before it has listed the characters is reported by this event alone.
        connectionFailed = clientSession->ConnectionFailed().Subscribe([this](const std::string& message) {
            if (IsAlive() && requestInProgress)
                EndRequestWithFailure(message);
        });
    }
    session = clientSession;
    configurationProvider = clientConfiguration;
    if (screenHost && !screenLease)
        screenLease = screenHost->AttachPrimary(shell::ClientPrimaryScreenState::Login, Object());
    if (IsAlive())
        RefreshServerDebug();
}

void LoginController::OnCreate() {
    runtimeView.emplace(Object());
    settingsLayer = &runtimeView->Root.AddChild<engine::CanvasRect>("SettingsLayer").Stretch().Object();
    settingsMenu = std::make_unique<ui::SettingsMenuController>(*settingsLayer, [this] { CloseSettings(); });

    runtimeView->RememberLoginToggle.SetOnSilently(
        Service<RememberedCredentials>().IsRemembering(Service<LoginOptions>().RememberLastLogin));
    FillInitialCredentials();
    base::LogInfo("LoginController initialized with runtime UI.");
}

void LoginController::OnEnable() {
    const auto signIn = [this](std::string_view logLine) {
        base::LogInfo(logLine);
        BeginAuthentication(/*registerFirst=*/false, runtimeView->Typed());
    };
    const auto& view = *runtimeView;
    for (auto* input : {&view.LoginInput, &view.Password.Input}) {
        handlers += input->Submitted.Subscribe([signIn](const auto&) { signIn("Login submitted from input field."); });
        handlers += input->Changed.Subscribe([this](const auto&) { passwordLookup.Stop(); });
    }
    handlers += view.LoginButton.Clicked.Subscribe([signIn] { signIn("Login button clicked."); });
    handlers += view.RegisterButton.Clicked.Subscribe([this] { OpenRegistrationWindow(); });
    handlers += view.RememberLoginToggle.Changed.Subscribe([this](bool remember) { OnRememberLoginChanged(remember); });
    handlers += view.SettingsButton.Clicked.Subscribe([this] { OpenSettings(); });
    handlers += view.ConsoleButton.Clicked.Subscribe([this] { OpenDeveloperConsole(); });
    base::LogInfo("LoginController enabled; UI handlers attached.");
}

void LoginController::OnFirstFrame() {
    RefreshServerDebug();
    // A build without a console, such as the phone's, would otherwise offer a button that does nothing.
    runtimeView->ConsoleButton.Object().SetActive(
        ui::UiScreenRouter::Instance(GetEngine()).IsRegistered(ui::UiLayerIds::Console));
    if (Service<LoginOptions>().FocusLoginFieldOnStart)
        Focus(runtimeView->Typed().Login.empty() ? CredentialField::Login : CredentialField::Password);
}

void LoginController::OnUpdate() {
    if (requestInProgress || !Service<engine::Input>().WasPressed(engine::Key::Escape))
        return;
    if (settingsMenu->IsVisible())
        CloseSettings();
    else if (IsRegistering())
        CloseRegistrationWindow();
}

void LoginController::OnDestroy() {
    settingsMenu.reset();
    if (screenLease)
        screenLease->Dispose();
}

void LoginController::FillInitialCredentials() {
    const auto& options = Service<LoginOptions>();
    if (options.FillDevelopmentCredentials && !base::IsBlank(options.DevelopmentAccount.Login)) {
        runtimeView->LoginInput.SetTextSilently(options.DevelopmentAccount.Login);
        runtimeView->Password.Input.SetTextSilently(options.DevelopmentAccount.Password);
    } else if (runtimeView->RememberLoginToggle.IsOn()) {
        runtimeView->LoginInput.SetTextSilently(Service<RememberedCredentials>().Login());
        passwordLookup = StartRoutine(FillRememberedPassword());
    }
}

/// The credential store may take its time. Typing stops this, so that it never writes over the player's own text.
engine::Routine LoginController::FillRememberedPassword() {
    const auto password = co_await engine::ResultOf(Service<RememberedCredentials>().LoadPassword());
    runtimeView->Password.Input.SetTextSilently(password);
}

void LoginController::OnRememberLoginChanged(bool remember) {
    passwordLookup.Stop();
    Service<RememberedCredentials>().SetRemembering(remember);
}

std::optional<shell::ClientConnectionConfiguration> LoginController::RefreshServerDebug() {
    auto& line = runtimeView->ServerDebugText;
    auto server = configurationProvider ? configurationProvider->TryGetConnectionConfiguration() : std::nullopt;
    line.SetColor(server ? ServerKnownColor : ServerUnknownColor);
    if (!server) {
        shell::GameLocalizationUi::ShowVerbatim(line, "СЕРВЕР: настройки клиента не созданы");
        base::LogError("Login screen: client configuration provider is unavailable.");
        return std::nullopt;
    }

    configurationProvider->ApplyConnectionConfiguration();
    shell::GameLocalizationUi::ShowVerbatim(line, base::Format("ZELT auth: {0}:{1}\n"
                                                               "ZELT zone: назначается сервером после входа в мир\n"
                                                               "КОНФИГ: встроенный в клиент",
                                                               server->GatewayHost, server->GatewayPort));
    base::LogInfo("Login screen endpoints: ZELT={0}:{1}; zone=from_auth_admission; HTTP={2}; Config=built-in",
                  server->GatewayHost, server->GatewayPort, server->GatewayHttpBaseUrl);
    return server;
}

void LoginController::BeginAuthentication(bool registerFirst, const Credentials& credentials) {
    if (requestInProgress)
        return;
    const auto server = RefreshServerDebug();
    if (!server)
        return SetStatus(Keys.AuthSettingsLoadFailed);
    if (const auto problem = CheckSignIn(credentials))
        return Refuse(*problem);
    if (!session) {
        base::LogError("Unable to create client session runtime.");
        return SetStatus(Keys.AuthRuntimeMissing);
    }

    try {
        session->ConfigureAuthEndpoint(server->GatewayHost, server->GatewayPort);
        SendRequest(registerFirst, credentials);
    } catch (const std::exception& error) {
        OnAuthenticationFailed(base::Format("Network start failed: {0}", error.what()));
    }
}

void LoginController::SendRequest(bool registerFirst, const Credentials& credentials) {
    base::LogInfo("Authentication starting. Register={0}; login={1}", registerFirst, credentials.Login);
    SetRequestInProgress(true);
    const auto* statusKey = registerFirst ? Keys.AuthRegistrationInProgress : Keys.AuthConnecting;
    SetStatus(statusKey);
    shell::GameLoadingScreen::ShowForAuthentication(GetEngine(), Service<shell::GameLocalization>().Get(statusKey));

    // A sign-in completes when a character is active, which is normally long after this screen has gone.
    const engine::Handle<LoginController> screen = *this;
    const auto completed = [screen, credentials, registerFirst, &remembered = Service<RememberedCredentials>(),
                            remember = runtimeView->RememberLoginToggle.IsOn()] {
        remembered.SaveSuccessfulCredentials(credentials, remember);
        if (screen)
            screen->OnAuthenticationSucceeded(registerFirst);
    };
    const auto failed = [screen](const std::string& message) {
        if (screen)
            screen->OnAuthenticationFailed(message);
    };
    session->ConnectAndLogin(credentials.Login, credentials.Password, registerFirst, completed, failed);
}

void LoginController::OnAuthenticationSucceeded(bool registered) {
    if (registrationView)
        registrationView->Hide();
    RefreshForms();
    SetStatus(registered ? Keys.AuthAccountCreated : Keys.AuthSignedIn);
}

void LoginController::OnAuthenticationFailed(const std::string& message) {
    const auto reason = base::IsBlank(message) ? Service<shell::GameLocalization>().Get(Keys.AuthLoginFailed) : message;
    shell::GameLoadingScreen::ReportStartupFailure(GetEngine(), reason);
    EndRequestWithFailure(reason);
}

void LoginController::EndRequestWithFailure(const std::string& message) {
    shell::GameLoadingScreen::HideForCharacterSelection(GetEngine());
    VisibleStatus().ShowFailure(message);
    base::LogInfo("Login status: {0}", message);
    if (Service<LoginOptions>().ClearPasswordAfterFailedLogin)
        runtimeView->Password.Input.SetTextSilently("");
    SetRequestInProgress(false);
    Focus(CredentialField::Password);
}

void LoginController::SetRequestInProgress(bool value) {
    requestInProgress = value;
    RefreshForms();
}

void LoginController::OpenRegistrationWindow() {
    base::LogInfo("Register button clicked; opening registration window.");
    if (requestInProgress)
        return;
    if (!registrationView) {
        const auto& view = registrationView.emplace(runtimeView->Root);
        view.SubmitButton.WhenClicked([this] { OnRegistrationSubmitted(); });
        view.CancelButton.WhenClicked([this] { CloseRegistrationWindow(); });
        view.Password.Input.WhenSubmitted([this](const auto&) { Focus(CredentialField::Confirmation); });
        view.Confirmation.Input.WhenSubmitted([this](const auto&) { OnRegistrationSubmitted(); });
    }
    registrationView->Show(runtimeView->Typed().Login);
    RefreshForms();
    Focus(CredentialField::Login);
}

void LoginController::CloseRegistrationWindow() {
    if (requestInProgress)
        return;
    registrationView->Hide();
    RefreshForms();
    Focus(CredentialField::Login);
}

void LoginController::OnRegistrationSubmitted() {
    const auto credentials = registrationView->Typed();
    auto& confirmation = registrationView->Confirmation.Input;
    const auto problem = CheckRegistration(credentials, confirmation.GetText());
    if (!problem)
        return BeginAuthentication(/*registerFirst=*/true, credentials);
    if (problem->Field == CredentialField::Confirmation)
        confirmation.SetTextSilently("");
    Refuse(*problem);
}

void LoginController::OpenSettings() {
    settingsLayer->MoveToLastSibling();
    settingsMenu->Show();
    RefreshForms();
}

void LoginController::CloseSettings() {
    settingsMenu->Hide();
    RefreshForms();
    Focus(CredentialField::Login);
}

void LoginController::OpenDeveloperConsole() {
    if (settingsMenu->IsVisible())
        CloseSettings();
    ui::UiScreenRouter::Instance(GetEngine()).Open(ui::UiLayerIds::Console);
}

const StatusLine& LoginController::VisibleStatus() const {
    return IsRegistering() ? registrationView->Status : runtimeView->Status;
}

void LoginController::SetStatus(std::string_view key) {
    VisibleStatus().Show(key);
    base::LogInfo("Login status: {0}", Service<shell::GameLocalization>().Get(key));
}

void LoginController::Focus(CredentialField field) {
    if (IsRegistering())
        registrationView->Focus(field);
    else
        runtimeView->Focus(field);
}

void LoginController::Refuse(const CredentialProblem& problem) {
    SetStatus(problem.MessageKey);
    Focus(problem.Field);
}

/// A covered form is hidden, or its edges would show and Tab would wander into it.
void LoginController::RefreshForms() {
    const bool settingsShown = settingsMenu->IsVisible();
    runtimeView->Card.SetVisible(!settingsShown && !IsRegistering());
    runtimeView->SetInteractable(!requestInProgress);
    if (registrationView) {
        registrationView->Card.SetVisible(!settingsShown);
        registrationView->SetInteractable(!requestInProgress);
    }
}

}  // namespace quarne::screens
