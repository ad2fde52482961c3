#pragma once

#include "app/client_application_composition.hpp"
#include "app/flow/client_screen_flow_coordinator.hpp"
#include "app/startup_hooks.hpp"
#include "app/world/runtime_world_composition.hpp"
#include "base/text.hpp"
#include "sandbox/file_server.hpp"
#include "sandbox/map_ground.hpp"
#include "sandbox/sandbox.hpp"
#include "shell/configuration/client_composition_config.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "support/installed_map.hpp"
#include "support/ui_driver.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::tests {

/// What `quarne-sandbox` runs, inside the test's process.
struct Servers {
    explicit Servers(sandbox::Options options = {}) : settings(std::move(options)) {
        settings.PasswordIterations = 1;
        settings.Land = std::make_shared<sandbox::MapGround>(SampleMapFolder());
        Game.emplace(settings);
        settings.AuthPort = Game->AuthPort();
        settings.ZonePort = Game->ZonePort();
    }

    /// Starts the game's servers again on their ports, after `Game.reset()`. They remember accounts only with a data
    /// folder in their options.
    void Revive() { Game.emplace(settings); }

    shell::ClientRuntimeSettings ClientSettings() const {
        return {.GatewayPort = Game->AuthPort(),
                .GeoBaseUrl = Files.BaseUrl() + "/geo",
                .ResourcesManifestUrl = Files.BaseUrl() + "/updates/zelto/resources/manifest.json",
                .MapManifestUrl = Files.BaseUrl() + "/updates/zelto/maps/world-1/manifest.json"};
    }

    sandbox::FileServer Files{ServedFolder(), 0};
    /// Reset it to have the server die.
    std::optional<sandbox::Sandbox> Game;

private:
    sandbox::Options settings;
};

/// The whole client as the program composes it, in English, worked through its screens. It has no window; give its
/// engine graphics before `Start` to have it draw.
class WholeClient {
public:
    using State = shell::ClientPrimaryScreenState;
    static constexpr const char* Password = "correct horse";

    explicit WholeClient(const shell::ClientRuntimeSettings& settings, engine::EngineOptions options = {})
        : Engine(std::move(options)) {
        shell::OverrideRuntimeSettings(Engine, settings);
    }

    /// Up to the sign-in screen.
    void Start() {
        auto& store = Engine.Service<shell::GameSettingsStore>();
        auto settings = store.Current();
        settings.Gameplay.LanguageCode = "en";
        store.Save(settings);
        app::StartClient(Engine);
        AwaitState(State::Login);
    }

    void SubmitRegistration(const std::string& account) {
        Ui.Click("RegisterButton");
        Ui.Fill("RegistrationLogin", account);
        Ui.Fill("RegistrationPassword", Password);
        Ui.Fill("RegistrationPasswordConfirm", Password);
        Ui.Click("CreateAccountButton");
    }

    void SubmitSignIn(const std::string& account, const std::string& password = Password) {
        Ui.Fill("LoginInput", account);
        Ui.Fill("PasswordInput", password);
        Ui.Click("LoginButton");
    }

    /// From the sign-in screen to the list of characters, with a new account and one character of the same name.
    void CreateAccount(const std::string& name) {
        SubmitRegistration(name);
        AwaitState(State::CharacterSelection);
        Ui.Fill("CharacterName", name);
        Ui.Press(engine::Key::Enter);
        Await([&] { return Ui.IsShown("EnterButton"); });
    }

    /// From the list of characters to standing free.
    void EnterWorld() {
        AwaitState(State::CharacterSelection);
        Ui.Click("EnterButton");
        AwaitStandingFree();
    }

    void AwaitStandingFree() {
        AwaitState(State::InWorld);
        Await([&] { return !Player().Get<world::PlayerSpawnGate>()->IsClosed(); });
    }

    void LeaveThroughPauseMenu() {
        Ui.Press(engine::Key::Escape);
        Ui.Click(Ui.FindText(Text("pause.return_to_menu")));
        Ui.Click(Ui.FindText(Text("common.confirm")));
        AwaitState(State::Login);
    }

    void WalkForward(float metres) {
        const auto start = Player().Position();
        Hold(Engine, engine::Key::W);
        Await([&] { return glm::distance(Player().Position(), start) >= metres; });
        Release(Engine, engine::Key::W);
    }

    /// Runs frames until the condition holds. Raises, with what is on the screen, when it never does.
    void Await(const std::function<bool()>& condition) {
        if (!Engine.RunUntil(condition, /*maxRealSeconds=*/120))
            throw base::InvalidOperation(base::Format("Waited in vain in {0}, showing:\n{1}", CurrentState(),
                                                      base::Join(Ui.ShownTexts(), "\n")));
        Engine.StepFrame();
    }
    void AwaitState(State wanted) {
        Await([&] { return CurrentState() == wanted; });
    }
    void AwaitText(std::string_view key) {
        Await([&] { return Ui.Shows(Text(key)); });
    }

    State CurrentState() { return Engine.Service<app::ClientApplicationComposition>().Flow().State(); }
    engine::SceneObject& Player() { return *engine::Handle(Engine.Service<app::RuntimeWorldComposition>().Player()); }
    std::string Text(std::string_view key) { return Engine.Service<shell::GameLocalization>().Get(key); }
    bool IsCursorLocked() { return Engine.Service<engine::Input>().IsCursorLocked(); }

    TestEngine Engine;
    UiDriver Ui{Engine};
};

}  // namespace quarne::tests
