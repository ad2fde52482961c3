#pragma once

#include "engine/assets/assets.hpp"
#include "engine/scene/math.hpp"
#include "shell/configuration/client_runtime_settings.hpp"

namespace quarne::engine {
class ObjectTemplate;
}

namespace quarne::shell {

/// The built-in asset that names the runtime settings and the templates that a world is composed of.
/// A template is loaded only when it is asked for, so that signing in does not wait for models.
class ClientCompositionConfig {
public:
    static constexpr std::string_view ResourcePath = "ClientCompositionConfig";
    static constexpr std::string_view Extension = ".composition.json";

    /// Empty when the asset is missing. Its settings are those of `OverrideRuntimeSettings`, if that was called.
    static engine::Asset<ClientCompositionConfig> Load(engine::Engine& engine);
    static engine::Asset<ClientCompositionConfig> Load(const engine::AssetFile& file);

    engine::Asset<ClientRuntimeSettings> RuntimeSettings() const { return runtimeSettings; }
    /// Where a new local player stands until the server's position arrives.
    engine::Vec3 InitialPlayerPosition() const { return initialPlayerPosition; }

    // Each is empty when it is not named or its file is missing.
    engine::Asset<engine::ObjectTemplate> LocalPlayerTemplate() const { return LoadTemplate(localPlayerTemplate); }
    engine::Asset<engine::ObjectTemplate> RemotePlayerTemplate() const { return LoadTemplate(remotePlayerTemplate); }
    engine::Asset<engine::ObjectTemplate> MainCameraTemplate() const { return LoadTemplate(mainCameraTemplate); }
    engine::Asset<engine::ObjectTemplate> FollowCameraTemplate() const { return LoadTemplate(followCameraTemplate); }

    /// Whether the settings and all four templates exist. The error names the first that does not.
    bool Validate(std::string& error) const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.runtimeSettings, "runtimeSettings");
        json.Field(self.localPlayerTemplate, "localPlayerTemplate");
        json.Field(self.remotePlayerTemplate, "remotePlayerTemplate");
        json.Field(self.initialPlayerPosition, "initialPlayerPosition");
        json.Field(self.mainCameraTemplate, "mainCameraTemplate");
        json.Field(self.followCameraTemplate, "followCameraTemplate");
    }

private:
    engine::Asset<engine::ObjectTemplate> LoadTemplate(const std::string& path) const;

    engine::Assets* assets = nullptr;
    engine::Asset<ClientRuntimeSettings> runtimeSettings;
    std::string localPlayerTemplate;
    std::string remotePlayerTemplate;
    engine::Vec3 initialPlayerPosition{0, 20, 0};
    std::string mainCameraTemplate;
    std::string followCameraTemplate;
};

/// The runtime settings in force; empty without the composition asset or without its settings.
engine::Asset<ClientRuntimeSettings> LoadRuntimeSettings(engine::Engine& engine);

/// Puts these settings in the place of the built-in ones for the life of the engine.
void OverrideRuntimeSettings(engine::Engine& engine, ClientRuntimeSettings settings);

}  // namespace quarne::shell
