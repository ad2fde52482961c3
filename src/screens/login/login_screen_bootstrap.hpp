#pragma once

#include <string_view>

namespace quarne::engine {
class Engine;
struct SceneInfo;
}  // namespace quarne::engine

namespace quarne::ports {
class IClientSessionPort;
class IWorldLifecyclePort;
}  // namespace quarne::ports

namespace quarne::shell {
class IClientConfigurationProvider;
class IClientScreenHost;
}  // namespace quarne::shell

/// Installs the sign-in screen in the game scene.
namespace quarne::screens::LoginScreenBootstrap {

/// Whoever configures these keeps them alive for as long as the screen may be shown.
struct Dependencies {
    ports::IWorldLifecyclePort* World = nullptr;
    ports::IClientSessionPort* Session = nullptr;
    shell::IClientConfigurationProvider* Configuration = nullptr;
    shell::IClientScreenHost* ScreenHost = nullptr;
};

void Configure(engine::Engine& engine, const Dependencies& dependencies);
void ResetStaticState(engine::Engine& engine);

/// A screen that exists is kept as it is. Only `force` shows one while a character is in the world.
void EnsureForScene(engine::Engine& engine, const engine::SceneInfo& scene, bool force);
void ShowLoginInGameScene(engine::Engine& engine);

/// Destroys the active root object of that name, if there is one.
void RemoveLegacyObject(engine::Engine& engine, std::string_view objectName);

}  // namespace quarne::screens::LoginScreenBootstrap
