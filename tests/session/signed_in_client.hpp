#pragma once

#include "sandbox/sandbox.hpp"
#include "session/session_client.hpp"

namespace quarne::tests {

/// A sandbox on free ports, with passwords that are cheap to check.
inline std::shared_ptr<sandbox::Sandbox> StartSandbox(sandbox::Options options = {}) {
    options.PasswordIterations = 1;
    return std::make_shared<sandbox::Sandbox>(options);
}

/// A client that has registered an account, created a character of the same name and entered the sandbox's world.
/// Pass one client's `Server` to another to have them meet.
class SignedInClient : public SessionClient {
public:
    explicit SignedInClient(std::shared_ptr<sandbox::Sandbox> server = StartSandbox(), std::string_view name = "Ann",
                            engine::EngineOptions options = {})
        : SessionClient(std::move(options)), Server(std::move(server)) {
        BeginSignIn(Server->AuthPort(), name, /*registerFirst=*/true);
        Await([&] { return !CharacterLists.empty(); });
        Ports.Session->CreateCharacter(name);
        Await([&] { return !CreatedCharacters.empty(); });
        Ports.Session->SelectCharacter(CreatedCharacters.front().Character.CharacterId);
        Await([&] { return LocalPlayer->TryGetEntity(LocalPlayer->ActiveEntityId()).has_value(); });
    }

    std::shared_ptr<sandbox::Sandbox> Server;
};

}  // namespace quarne::tests
