/*
 * Puts up the sign-in screen on a test engine and gives tests the steps a player would take, from
 * filling in the fields to pressing the button. One FakePorts object serves as both world and
 * session, so a test reads the requests from it and raises the answers on it. The constructor only
 * configures the screen; Show has to be called before there is anything to click.
 */
#pragma once

#include "engine/scene/scene.hpp"
#include "screens/login/login_screen_bootstrap.hpp"
#include "shell/configuration/configuration_providers.hpp"
#include "shell/localization/game_localization.hpp"
#include "support/fake_ports.hpp"
#include "support/ui_driver.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <cstdlib>

namespace quarne::tests {

struct FixedConfiguration final : shell::IClientConfigurationProvider {
    std::optional<shell::ClientConnectionConfiguration> TryGetConnectionConfiguration() override { return Server; }
    void ApplyConnectionConfiguration() override {}

    // A test resets this to act out settings that cannot be loaded, or changes the port to reach a
    // running server.
    std::optional<shell::ClientConnectionConfiguration> Server{{.GatewayHost = "127.0.0.1", .GatewayPort = 7001}};
};

/// The sign-in screen in English over a fake session, kept away from the keyring of whoever runs the tests.
class LoginFixture {
public:
    explicit LoginFixture(engine::EngineOptions options = {}, const std::string& sessionBus = "unix:path=/nonexistent")
        : Engine(std::move(options)) {
        // The variable belongs to the whole process and the last argument overwrites it, so each
        // fixture replaces what the desktop or an earlier fixture had set.
        setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.c_str(), 1);
        Engine.Service<shell::GameLocalization>().SetLanguage("en");
        ui::UiScreenRouter::Bootstrap(Engine);
        screens::LoginScreenBootstrap::Configure(Engine,
                                                 {.World = &Ports, .Session = &Ports, .Configuration = &Configuration});
    }

    void Show() {
        screens::LoginScreenBootstrap::ShowLoginInGameScene(Engine);
        Engine.StepFrames(2);
    }
    void TakeDown() {
        for (const auto* name : {"RuntimeLoginController", "RuntimeLoadingScreen"}) {
            // The loading screen exists only during a sign-in, so either name may be missing.
            if (auto* object = Engine.GetScene().FindObject(name))
                object->Destroy();
        }
        Engine.StepFrame();
    }

    void SignIn(const std::string& login, const std::string& password) {
        Enter("LoginInput", login);
        Enter("PasswordInput", password);
        Ui.Click("LoginButton");
    }
    void Register(const std::string& login, const std::string& password, const std::string& confirmation) {
        if (!Ui.IsShown("RegistrationCard"))
            Ui.Click("RegisterButton");
        Enter("RegistrationLogin", login);
        Enter("RegistrationPassword", password);
        Enter("RegistrationPasswordConfirm", confirmation);
        Ui.Click("CreateAccountButton");
    }

    // The engine is given pointers to Ports and Configuration, so they are declared above it and
    // outlive it.
    FakePorts Ports;
    FixedConfiguration Configuration;
    TestEngine Engine;
    UiDriver Ui{Engine};

private:
    void Enter(const char* field, const std::string& text) {
        Ui.Fill(field, text);
        if (text.empty())
            Ui.Press(engine::Key::Backspace);
    }
};

}  // namespace quarne::tests
