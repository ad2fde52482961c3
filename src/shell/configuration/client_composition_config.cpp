/*
 * Loads the composition asset and lays any overriding runtime settings over it. The Load that
 * takes a file parses the JSON, and the Load that takes the engine asks the asset library for the
 * result and applies the override. LoadRuntimeSettings goes through the latter, so its callers see
 * the override too.
 */
#include "shell/configuration/client_composition_config.hpp"

#include "base/format.hpp"
#include "engine/assets/object_template.hpp"

namespace quarne::shell {
namespace {

struct RuntimeSettingsOverride {
    engine::Asset<ClientRuntimeSettings> Settings;
    /// Held so that no sweep drops it: loading it again would log the built-in addresses as the active ones.
    engine::Asset<ClientCompositionConfig> BuiltIn;
};

}  // namespace

engine::Asset<ClientCompositionConfig> ClientCompositionConfig::Load(engine::Engine& engine) {
    auto builtIn = engine.Service<engine::Assets>().Load<ClientCompositionConfig>(ResourcePath);
    const auto* replacement = engine.FindService<RuntimeSettingsOverride>();
    // An override has no effect without the built-in asset, as there is then no composition to put
    // it in.
    if (!builtIn || !replacement)
        return builtIn;
    // The replacement goes into a copy, because the loaded asset is shared and must keep its own
    // settings. The copy also carries the library pointer that LoadTemplate needs.
    auto config = std::make_shared<ClientCompositionConfig>(*builtIn);
    config->runtimeSettings = replacement->Settings;
    return config;
}

engine::Asset<ClientCompositionConfig> ClientCompositionConfig::Load(const engine::AssetFile& file) {
    auto config = std::make_shared<ClientCompositionConfig>(file.ReadJson<ClientCompositionConfig>());
    config->assets = file.Origin.Library;
    return config;
}

engine::Asset<engine::ObjectTemplate> ClientCompositionConfig::LoadTemplate(const std::string& path) const {
    // An unnamed template gives an empty asset without asking the library.
    return path.empty() ? nullptr : assets->Load<engine::ObjectTemplate>(path);
}

bool ClientCompositionConfig::Validate(std::string& error) const {
    const auto require = [&](const auto& asset, std::string_view name) {
        // Success clears the error, and the chain below stops at the first failure, so the message
        // left is that of the first missing asset. Asking for the templates also loads them, which
        // makes this more than a cheap test.
        error = asset ? "" : base::Format("ClientCompositionConfig.{0} is not assigned.", name);
        return asset != nullptr;
    };
    return require(RuntimeSettings(), "RuntimeSettings") && require(LocalPlayerTemplate(), "LocalPlayerTemplate") &&
           require(RemotePlayerTemplate(), "RemotePlayerTemplate") &&
           require(MainCameraTemplate(), "MainCameraTemplate") &&
           require(FollowCameraTemplate(), "FollowCameraTemplate");
}

engine::Asset<ClientRuntimeSettings> LoadRuntimeSettings(engine::Engine& engine) {
    const auto config = ClientCompositionConfig::Load(engine);
    return config ? config->RuntimeSettings() : nullptr;
}

void OverrideRuntimeSettings(engine::Engine& engine, ClientRuntimeSettings settings) {
    engine.Service<RuntimeSettingsOverride>() = {
        .Settings = std::make_shared<ClientRuntimeSettings>(std::move(settings)),
        .BuiltIn =
            engine.Service<engine::Assets>().Load<ClientCompositionConfig>(ClientCompositionConfig::ResourcePath)};
}

}  // namespace quarne::shell
